#include "ofTrueTypeFont.h"

#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_BITMAP_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <utility>
#include <vector>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "../render/ofRendererInUse.h"
#include "../utils/ofFileOpening.h"
#include "ofBlendFactors.h"
#include "ofGraphics.h"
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

// A font at one pixel size, and the atlas its glyphs are rasterised into as they are first needed. The atlas starts
// at 1024 x 1024 texels and doubles its sides while glyphs need room, up to 4096 x 4096.
struct TrueTypeFace {
    struct Glyph {
        int x, y;           // its corner in the atlas, in texels
        int width, height;  // of its bitmap, in pixels
        int left, top;      // the bitmap's corner from the pen on the baseline, y up
        float advance;
    };
    static constexpr int firstAtlasSide = 1024;
    static constexpr int largestAtlasSide = 4096;

    ~TrueTypeFace() {
        sparkfield::ofRendererInUse().releaseTexture(texture);
        FT_Done_Face(face);
    }

    const Glyph& glyph(char32_t character);

    std::string path;
    // The font file's bytes, which FreeType reads from for as long as the face lives.
    std::vector<unsigned char> file;
    FT_Face face = nullptr;
    float lineHeight = 0.0f;
    // Luminance and alpha, white everywhere and the coverage as alpha: what every OpenGL (WebGL's too) modulates
    // the current colour with as the fixed pipeline says.
    int atlasSide = firstAtlasSide;
    std::vector<unsigned char> atlas = whiteTransparent(firstAtlasSide * firstAtlasSide);
    // Glyphs fill the atlas shelf by shelf, each with a pixel of space around it.
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
    unsigned texture = 0;  // the renderer's
    bool atlasChanged = true;
    bool atlasFullSaid = false;
    std::unordered_map<char32_t, Glyph> glyphs;

private:
    bool placeOnShelf(int width, int height, int& x, int& y);
    void growAtlas();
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

// The glyph's coverage, 0 to 255 a pixel, whatever the font's pixel mode (a bitmap font gives 1 bit a pixel, some
// 2 or 4 bits, colour fonts BGRA): converted by FreeType to one byte a pixel and scaled to the full range.
bool coverageOf(const FT_Bitmap& bitmap, FT_Bitmap& converted) {
    if (FT_Bitmap_Convert(freeType(), &bitmap, &converted, 1)) return false;
    const int levels = converted.num_grays > 1 ? converted.num_grays : 2;
    if (levels != 256)
        for (unsigned row = 0; row < converted.rows; ++row)
            for (unsigned column = 0; column < converted.width; ++column) {
                unsigned char& value = converted.buffer[row * converted.pitch + column];
                value = static_cast<unsigned char>(value * 255 / (levels - 1));
            }
    return true;
}

// Quads of up to this many glyphs go to GL in one call, from buffers made once.
constexpr int batchGlyphs = 128;
float batchVertices[batchGlyphs * 4][2];
float batchTexels[batchGlyphs * 4][2];

}  // namespace

// Finds room for a bitmap on the current shelf or a new one, growing the atlas while it has none.
bool TrueTypeFace::placeOnShelf(int width, int height, int& x, int& y) {
    for (;;) {
        if (shelfX + width + 1 > atlasSide) {
            shelfX = 1;
            shelfY += shelfHeight + 1;
            shelfHeight = 0;
        }
        if (shelfY + height + 1 <= atlasSide && width + 2 <= atlasSide) {
            x = shelfX;
            y = shelfY;
            shelfX += width + 1;
            shelfHeight = std::max(shelfHeight, height);
            return true;
        }
        if (atlasSide == largestAtlasSide) return false;
        growAtlas();
    }
}

// Twice the side: the glyphs keep their texels, and the shelves go on along the new width.
void TrueTypeFace::growAtlas() {
    const int side = atlasSide * 2;
    std::vector<unsigned char> grown = whiteTransparent(static_cast<std::size_t>(side) * side);
    for (int row = 0; row < atlasSide; ++row)
        std::copy_n(atlas.begin() + 2 * row * atlasSide, 2 * atlasSide, grown.begin() + 2 * row * side);
    atlas = std::move(grown);
    atlasSide = side;
    // The last shelf continues to the new right edge; a new shelf starts below it.
    atlasChanged = true;
}

const Glyph& TrueTypeFace::glyph(char32_t character) {
    if (const auto found = glyphs.find(character); found != glyphs.end()) return found->second;
    Glyph made{0, 0, 0, 0, 0, 0, 0.0f};
    // Index 0, where the font lacks the character, is the font's fallback glyph.
    if (!FT_Load_Glyph(face, FT_Get_Char_Index(face, character), FT_LOAD_RENDER)) {
        const FT_GlyphSlot slot = face->glyph;
        FT_Bitmap coverage;
        FT_Bitmap_Init(&coverage);
        const int width = static_cast<int>(slot->bitmap.width), height = static_cast<int>(slot->bitmap.rows);
        made.advance = static_cast<float>(slot->advance.x) / 64.0f;
        int x = 0, y = 0;
        if (width > 0 && height > 0 && coverageOf(slot->bitmap, coverage)) {
            if (placeOnShelf(width, height, x, y)) {
                for (int row = 0; row < height; ++row)
                    for (int column = 0; column < width; ++column)
                        atlas[2 * ((y + row) * atlasSide + x + column) + 1] =
                            coverage.buffer[row * coverage.pitch + column];
                made = {x, y, width, height, slot->bitmap_left, slot->bitmap_top, made.advance};
                atlasChanged = true;
            } else if (!atlasFullSaid) {
                atlasFullSaid = true;
                ofLogf(OF_WARNING,
                       "ofTrueTypeFont: %s: %d glyphs fill the largest atlas (%d x %d); characters not drawn yet "
                       "keep their advance and show nothing",
                       path.c_str(), static_cast<int>(glyphs.size()), largestAtlasSide, largestAtlasSide);
            }
        }
        FT_Bitmap_Done(freeType(), &coverage);
    }
    return glyphs.emplace(character, made).first->second;
}

namespace {

// Walks `text` as it is drawn from (`x`, `y`): calls place(glyph, left, top) for each glyph with pixels, its
// bitmap's corner on whole pixels so that each texel lands on one pixel. Returns the advance of the widest line.
template <class Place>
float layOut(TrueTypeFace& face, std::string_view text, float x, float y, float lineHeight, float letterSpacing,
             Place place) {
    float penX = x, baseline = y, widest = 0.0f;
    bool lineStart = true;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = nextCharacter(text, at);
        if (character == '\n') {
            penX = x;
            baseline += lineHeight;
            lineStart = true;
            continue;
        }
        if (!lineStart) penX += letterSpacing;
        lineStart = false;
        const Glyph& g = face.glyph(character);
        if (g.width > 0)
            place(g, std::floor(penX + 0.5f) + static_cast<float>(g.left),
                  std::floor(baseline + 0.5f) - static_cast<float>(g.top));
        penX += g.advance;
        widest = std::max(widest, penX - x);
    }
    return widest;
}

}  // namespace

ofTrueTypeFont::ofTrueTypeFont() = default;

ofTrueTypeFont::~ofTrueTypeFont() = default;

ofTrueTypeFont::ofTrueTypeFont(ofTrueTypeFont&& other) noexcept = default;

ofTrueTypeFont& ofTrueTypeFont::operator=(ofTrueTypeFont&& other) noexcept = default;

bool ofTrueTypeFont::load(const std::string& path, int pixelSize) {
    face.reset();
    if (pixelSize < 1 || pixelSize > 256) {
        ofLogf(OF_ERROR, "ofTrueTypeFont: a size of %d pixels is out of range (1 to 256)", pixelSize);
        return false;
    }
    FILE* file = sparkfield::ofOpenForReading("ofTrueTypeFont", path);
    if (!file) return false;
    auto loaded = std::make_unique<TrueTypeFace>();
    loaded->path = path;
    // Up to 256 MiB: the largest fonts in use are a tenth of that.
    const bool read = sparkfield::ofReadWhole(file, 256L << 20, loaded->file) && !loaded->file.empty();
    std::fclose(file);
    if (!read || !freeType() ||
        FT_New_Memory_Face(freeType(), loaded->file.data(), static_cast<FT_Long>(loaded->file.size()), 0,
                           &loaded->face) ||
        FT_Set_Pixel_Sizes(loaded->face, 0, static_cast<FT_UInt>(pixelSize))) {
        ofLogf(OF_ERROR, "ofTrueTypeFont: cannot read %s as a font", path.c_str());
        return false;
    }
    loaded->lineHeight = static_cast<float>(loaded->face->size->metrics.height) / 64.0f;
    face = std::move(loaded);
    return true;
}

bool ofTrueTypeFont::isLoaded() const { return face != nullptr; }

float ofTrueTypeFont::lineHeight() const {
    if (!face) return 0.0f;
    return chosenLineHeight > 0.0f ? chosenLineHeight : face->lineHeight;
}

void ofTrueTypeFont::setLineHeight(float pixels) {
    if (!(pixels >= 0.0f) || !std::isfinite(pixels)) {
        ofLogf(OF_ERROR, "ofTrueTypeFont::setLineHeight: %g is no line height; it stays as it was", pixels);
        return;
    }
    chosenLineHeight = pixels;
}

void ofTrueTypeFont::setLetterSpacing(float pixels) {
    if (!std::isfinite(pixels)) {
        ofLogf(OF_ERROR, "ofTrueTypeFont::setLetterSpacing: %g is no spacing; it stays as it was", pixels);
        return;
    }
    letterSpacing = pixels;
}

float ofTrueTypeFont::stringWidth(std::string_view text) const {
    if (!face) return 0.0f;
    return layOut(*face, text, 0.0f, 0.0f, lineHeight(), letterSpacing, [](const Glyph&, float, float) {});
}

ofRectangle ofTrueTypeFont::getStringBoundingBox(std::string_view text, float x, float y) const {
    if (!face) return ofRectangle(x, y, 0.0f, 0.0f);
    bool any = false;
    ofRectangle box(x, y, 0.0f, 0.0f);
    layOut(*face, text, x, y, lineHeight(), letterSpacing, [&](const Glyph& g, float left, float top) {
        const ofRectangle ink(left, top, static_cast<float>(g.width), static_cast<float>(g.height));
        box = any ? box.getUnion(ink) : ink;
        any = true;
    });
    return box;
}

void ofTrueTypeFont::drawString(std::string_view text, float x, float y) const {
    if (!face) {
        if (!std::exchange(unloadedDrawSaid, true))
            ofLogf(OF_WARNING,
                   "ofTrueTypeFont::drawString: the font is not loaded (never loaded, or not read); nothing "
                   "is drawn");
        return;
    }
    if (text.empty() || !ofHasWindow("ofTrueTypeFont::drawString")) return;
    // Glyphs first, so that the atlas goes to GL once, with every glyph of the text in it.
    for (std::size_t at = 0; at < text.size();) face->glyph(nextCharacter(text, at));
    sparkfield::ofRenderer& renderer = sparkfield::ofRendererInUse();
    if (face->atlasChanged) {
        renderer.uploadTexture(face->texture, face->atlasSide, face->atlasSide, sparkfield::ofTexels::luminanceAlpha,
                               face->atlas.data());
        renderer.setTextureSmoothing(face->texture, false);
        face->atlasChanged = false;
    }
    renderer.bindTexture(face->texture);
    // The glyphs' coverage is their alpha: drawn blended, in the current colour (over what is there unless the style
    // blends in a mode of its own).
    const bool blending = ofCurrentStyle().blending;
    if (!blending) {
        renderer.setBlending(true);
        sparkfield::ofSetBlendFactors(OF_BLENDMODE_ALPHA);
    }
    int batched = 0;
    const auto flush = [&] {
        if (batched) sparkfield::ofDrawTexturedQuads(batchVertices, batchTexels, batched);
        batched = 0;
    };
    const float texel = 1.0f / static_cast<float>(face->atlasSide);
    layOut(*face, text, x, y, lineHeight(), letterSpacing, [&](const Glyph& g, float left, float top) {
        sparkfield::ofQuadCorners(batchVertices + batched * 4, left, top, static_cast<float>(g.width),
                                  static_cast<float>(g.height));
        sparkfield::ofQuadCorners(batchTexels + batched * 4, g.x * texel, g.y * texel, g.width * texel,
                                  g.height * texel);
        if (++batched == batchGlyphs) flush();
    });
    flush();

    if (!blending) renderer.setBlending(false);
}
