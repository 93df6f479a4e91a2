#include "ofTrueTypeFont.h"

#include <GL/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "../core/ofLog.h"
#include "ofQuadCorners.h"
#include "ofTexturedQuads.h"

namespace {

// Texels of luminance and alpha, all white and transparent.
std::vector<unsigned char> whiteTransparent(std::size_t texels) {
    std::vector<unsigned char> pixels(2 * texels, 0);
    for (std::size_t at = 0; at < pixels.size(); at += 2) pixels[at] = 255;
    return pixels;
}

}  // namespace

namespace sparkfield {

// A font at one pixel size, and the atlas its glyphs are rasterised into as they are first needed.
struct TrueTypeFace {
    struct Glyph {
        float u0, v0, u1, v1;  // in the atlas
        int width, height;     // of its bitmap, in pixels
        int left, top;         // the bitmap's corner from the pen on the baseline, y up
        float advance;
    };
    static constexpr int atlasSide = 1024;

    ~TrueTypeFace() {
        if (texture) glDeleteTextures(1, &texture);
        FT_Done_Face(face);
    }

    const Glyph& glyph(char32_t character);

    FT_Face face = nullptr;
    float lineHeight = 0.0f;
    // Luminance and alpha, white everywhere and the coverage as alpha: what every OpenGL (WebGL's too) modulates
    // the current colour with as the fixed pipeline says.
    std::vector<unsigned char> atlas = whiteTransparent(atlasSide * atlasSide);
    // Glyphs fill the atlas shelf by shelf, each with a pixel of space around it.
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
    GLuint texture = 0;
    bool atlasChanged = true;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace sparkfield

namespace {

using sparkfield::TrueTypeFace;
using Glyph = TrueTypeFace::Glyph;

// FreeType's one library of the process, made at the first font and kept to the end.
FT_Library freeType() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made)) made = nullptr;
        return made;
    }();
    return library;
}

// The next character of UTF-8 text at `at`, which it moves past it; a byte sequence that is no UTF-8 (overlong,
// a surrogate, beyond U+10FFFF, cut short) reads as U+FFFD and moves one byte on.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (length == 1) {
        ++at;
        return lead;
    }
    char32_t character = length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
    bool valid = length > 0 && at + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
        valid = (byte(at + k) & 0xc0) == 0x80;
        character = (character << 6) | (byte(at + k) & 0x3f);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && character >= smallest[length] && character <= 0x10ffff && (character < 0xd800 || character > 0xdfff)) {
        at += length;
        return character;
    }
    ++at;
    return 0xfffd;
}

// Quads of up to this many glyphs go to GL in one call, from buffers made once.
constexpr int batchGlyphs = 128;
float batchVertices[batchGlyphs * 4][2];
float batchTexels[batchGlyphs * 4][2];

}  // namespace

const Glyph& TrueTypeFace::glyph(char32_t character) {
    if (const auto found = glyphs.find(character); found != glyphs.end()) return found->second;
    Glyph made{0, 0, 0, 0, 0, 0, 0, 0, 0.0f};
    // Index 0, where the font lacks the character, is the font's fallback glyph.
    if (!FT_Load_Glyph(face, FT_Get_Char_Index(face, character), FT_LOAD_RENDER)) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
        made.advance = static_cast<float>(slot->advance.x) / 64.0f;
        if (shelfX + width + 1 > atlasSide) {
            shelfX = 1;
            shelfY += shelfHeight + 1;
            shelfHeight = 0;
        }
        // A glyph the full atlas has no room for keeps its advance and shows nothing.
        if (width > 0 && height > 0 && shelfY + height + 1 <= atlasSide && width + 2 <= atlasSide) {
            for (int row = 0; row < height; ++row)
                for (int column = 0; column < width; ++column)
                    atlas[2 * ((shelfY + row) * atlasSide + shelfX + column) + 1] =
                        bitmap.buffer[row * bitmap.pitch + column];
            made.width = width;
            made.height = height;
            made.left = slot->bitmap_left;
            made.top = slot->bitmap_top;
            made.u0 = static_cast<float>(shelfX) / atlasSide;
            made.v0 = static_cast<float>(shelfY) / atlasSide;
            made.u1 = static_cast<float>(shelfX + width) / atlasSide;
            made.v1 = static_cast<float>(shelfY + height) / atlasSide;
            shelfX += width + 1;
            shelfHeight = std::max(shelfHeight, height);
            atlasChanged = true;
        }
    }
    return glyphs.emplace(character, made).first->second;
}

ofTrueTypeFont::ofTrueTypeFont() = default;

ofTrueTypeFont::~ofTrueTypeFont() = default;

bool ofTrueTypeFont::load(const std::string& path, int pixelSize) {
    face.reset();
    if (pixelSize < 1 || pixelSize > 256) {
        ofLogf(OF_ERROR, "ofTrueTypeFont: a size of %d pixels is out of range (1 to 256)", pixelSize);
        return false;
    }
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        std::fclose(file);
    } else {
        ofLogf(OF_ERROR, "ofTrueTypeFont: cannot open %s", path.c_str());
        return false;
    }
    auto loaded = std::make_unique<TrueTypeFace>();
    if (!freeType() || FT_New_Face(freeType(), path.c_str(), 0, &loaded->face) ||
        FT_Set_Pixel_Sizes(loaded->face, 0, static_cast<FT_UInt>(pixelSize))) {
        ofLogf(OF_ERROR, "ofTrueTypeFont: cannot read %s as a font", path.c_str());
        return false;
    }
    loaded->lineHeight = static_cast<float>(loaded->face->size->metrics.height) / 64.0f;
    face = std::move(loaded);
    return true;
}

bool ofTrueTypeFont::isLoaded() const { return face != nullptr; }

float ofTrueTypeFont::lineHeight() const { return face ? face->lineHeight : 0.0f; }

float ofTrueTypeFont::stringWidth(std::string_view text) const {
    if (!face) return 0.0f;
    float widest = 0.0f, line = 0.0f;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = nextCharacter(text, at);
        if (character == '\n') {
            line = 0.0f;
            continue;
        }
        line += face->glyph(character).advance;
        widest = std::max(widest, line);
    }
    return widest;
}

void ofTrueTypeFont::drawString(std::string_view text, float x, float y) const {
    if (!face || text.empty()) return;
    // Glyphs first, so that the atlas goes to GL once, with every glyph of the text in it.
    for (std::size_t at = 0; at < text.size();) face->glyph(nextCharacter(text, at));
    if (!face->texture) glGenTextures(1, &face->texture);
    glBindTexture(GL_TEXTURE_2D, face->texture);
    if (face->atlasChanged) {
        sparkfield::ofUnpackTightly();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, TrueTypeFace::atlasSide, TrueTypeFace::atlasSide, 0,
                     GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, face->atlas.data());
        face->atlasChanged = false;
    }
    // The glyphs' coverage is their alpha: drawn blended, in the current colour, whatever the style's blending.
    const GLboolean blending = glIsEnabled(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    int batched = 0;
    const auto flush = [&] {
        if (batched) sparkfield::ofDrawTexturedQuads(batchVertices, batchTexels, batched);
        batched = 0;
    };
    float penX = x, baseline = y;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = nextCharacter(text, at);
        if (character == '\n') {
            penX = x;
            baseline += face->lineHeight;
            continue;
        }
        const Glyph& g = face->glyph(character);
        if (g.width > 0) {
            // On whole pixels, so that each texel lands on one pixel.
            const float left = std::floor(penX + 0.5f) + static_cast<float>(g.left);
            const float top = std::floor(baseline + 0.5f) - static_cast<float>(g.top);
            sparkfield::ofQuadCorners(batchVertices + batched * 4, left, top, static_cast<float>(g.width),
                                      static_cast<float>(g.height));
            sparkfield::ofQuadCorners(batchTexels + batched * 4, g.u0, g.v0, g.u1 - g.u0, g.v1 - g.v0);
            if (++batched == batchGlyphs) flush();
        }
        penX += g.advance;
    }
    flush();

    if (!blending) glDisable(GL_BLEND);
}
