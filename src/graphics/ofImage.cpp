/*
 * Keeps an image as RGBA bytes, rows from the top, and draws it as one textured quad. Loading,
 * allocating, grabbing and editing touch only the bytes and mark the texture stale; the next draw
 * uploads them in bind, so many edits cost one upload. The draw calls all end in drawPart, which
 * applies the anchor, works out the texture coordinates and blends translucent images. They are
 * const, yet they update the texture's state and share static quad buffers. Saving encodes a PNG
 * in memory before any file is written.
 */
#include "ofImage.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "../platform/platformFiles.h"
#include "../platform/platformSavedFiles.h"
#include "../render/ofRendererInUse.h"
#include "../utils/ofFileOpening.h"
#include "ofBlendFactors.h"
#include "ofGraphics.h"
#include "ofQuadCorners.h"
#include "ofTexturedQuads.h"

namespace {

// The filters a texture may have (0: none set yet).
constexpr int nearestFilter = 1, smoothFilter = 2;

// Fixed buffers for the one quad an image is drawn as.
float quadVertices[4][2];
// Corners of the source part as fractions of the whole image, not in pixels.
float quadTexels[4][2];

// Rounds to the nearest byte, so 127.5 gives 128. Both ends are cut off before the cast, because
// converting a float that does not fit the integer type is undefined.
unsigned char byteOf(float component) {
    if (!(component > 0.0f)) return 0;  // NaN included
    return component >= 255.0f ? 255 : static_cast<unsigned char>(std::lround(component));
}

// A rectangle in whole pixels. A width of 0 marks an empty one, and callers test the width alone,
// so clip sets both sides to 0 together.
struct Area {
    int left, top, width, height;
};

// The part of the rectangle `width` x `height` from (`x`, `y`) inside (0, 0, `limitWidth`, `limitHeight`), reckoned
// in a type wide enough for any corner and size a caller may give; 0 x 0 where there is none.
Area clip(int x, int y, int width, int height, int limitWidth, int limitHeight) {
    const long long left = std::max<long long>(x, 0), top = std::max<long long>(y, 0);
    const long long right = std::min<long long>(static_cast<long long>(x) + width, limitWidth);
    const long long bottom = std::min<long long>(static_cast<long long>(y) + height, limitHeight);
    // Also catches a negative or zero size, whose right edge does not lie beyond its left one. For
    // a rectangle that does overlap, take 50 x 20 from (-10, 5) within 30 x 100: left 0, top 5,
    // right 30 and bottom 25, so the area is 30 x 20 at (0, 5).
    if (right <= left || bottom <= top) return Area{0, 0, 0, 0};
    return Area{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                static_cast<int>(bottom - top)};
}

// Bounding each side also bounds the width * height * 4 bytes that callers go on to allocate.
bool isSide(int side) { return side >= 1 && side <= OF_MAX_IMAGE_SIDE; }

// Looks at every fourth byte from index 3, the alphas, and stops at the first that is not opaque.
bool anyTranslucent(const std::vector<unsigned char>& rgba) {
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4)
        if (rgba[alpha] != 255) return true;
    return false;
}

// The window's pixels in a rectangle already inside it, as RGBA rows from the top.
std::vector<unsigned char> readWindow(int x, int y, int width, int height) {
    // The cast comes first so that the whole product is reckoned in size_t rather than int.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    // The renderer counts y from the bottom, so the rectangle's lower edge is passed: in a window
    // 600 high, 50 rows from y 100 start at 600 - 100 - 50 = 450.
    sparkfield::ofRendererInUse().readWindow(x, ofWindowHeight() - y - height, width, height, rgba.data());
    // The renderer's rows run from the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Swaps rows from the outside inwards; with an odd height the middle row stays where it is.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rgba.begin() + top * row, rgba.begin() + (top + 1) * row, rgba.begin() + bottom * row);
    return rgba;
}

// The callback of stb's PNG writer: `context` is the vector that collects the encoded bytes,
// appended in the order they come.
void appendBytes(void* context, void* bytes, int size) {
    auto& encoded = *static_cast<std::vector<unsigned char>*>(context);
    encoded.insert(encoded.end(), static_cast<unsigned char*>(bytes), static_cast<unsigned char*>(bytes) + size);
}

// Encoded in memory first, so that the file is written (and its every byte checked) in one go.
bool writePng(const std::string& path, const std::vector<unsigned char>& rgba, int width, int height,
              const char* call) {
    if (width == 0 || height == 0) {
        ofLogf(OF_ERROR, "%s: the image is empty; nothing is written to %s", call, path.c_str());
        return false;
    }
    std::vector<unsigned char> encoded;
    // The last argument is the distance between rows in bytes; rows are packed, so it is the width
    // times four.
    if (!stbi_write_png_to_func(appendBytes, &encoded, width, height, 4, rgba.data(), width * 4)) {
        ofLogf(OF_ERROR, "%s: cannot encode %s", call, path.c_str());
        return false;
    }
    // The file is delivered only once it has been written in full.
    if (sparkfield::platformWriteFile(path, encoded.data(), encoded.size())) {
        sparkfield::platformDeliverSavedFile(path);
        return true;
    }
    // The reason is taken from errno, so nothing that might change it may come between the failed
    // write and this line.
    ofLogf(OF_ERROR, "%s: cannot write %s (%s)", call, path.c_str(), std::strerror(errno));
    return false;
}

}  // namespace

ofImage::~ofImage() { clear(); }

// Copies the pixels but not the texture handle, since two images releasing one texture would break
// whichever is still in use. The copy uploads its own at its first draw, and finds out there
// whether it is translucent.
ofImage::ofImage(const ofImage& other)
    : rgba(other.rgba),
      imageWidth(other.imageWidth),
      imageHeight(other.imageHeight),
      anchorX(other.anchorX),
      anchorY(other.anchorY),
      anchorIsPercent(other.anchorIsPercent),
      smoothing(other.smoothing),
      textureStale(!other.rgba.empty()) {}

ofImage& ofImage::operator=(const ofImage& other) {
    // The copy is made in full before anything here changes, so running out of memory leaves this
    // image as it was. The move then releases the old texture.
    if (this != &other) *this = ofImage(other);
    return *this;
}

// The assignment begins with clear(), which reads the texture handle, so the members need their
// initial values from the class.
ofImage::ofImage(ofImage&& other) noexcept { *this = std::move(other); }

ofImage& ofImage::operator=(ofImage&& other) noexcept {
    // Without this test, moving an image onto itself would clear the very pixels it is about to
    // take.
    if (this == &other) return *this;
    clear();
    rgba = std::move(other.rgba);
    imageWidth = std::exchange(other.imageWidth, 0);
    imageHeight = std::exchange(other.imageHeight, 0);
    anchorX = other.anchorX;
    anchorY = other.anchorY;
    anchorIsPercent = other.anchorIsPercent;
    smoothing = other.smoothing;
    // Leaves 0 behind, so the texture has one owner and the other image's destructor cannot
    // release it.
    texture = std::exchange(other.texture, 0u);
    textureFilter = std::exchange(other.textureFilter, 0);
    textureStale = std::exchange(other.textureStale, false);
    translucent = std::exchange(other.translucent, false);
    emptyDrawSaid = std::exchange(other.emptyDrawSaid, false);
    return *this;
}

// Takes over a buffer that must hold exactly width * height * 4 bytes. The texture handle is kept,
// so after a resize or crop the next draw uploads into the existing texture.
void ofImage::takePixels(std::vector<unsigned char> pixels, int width, int height) {
    rgba = std::move(pixels);
    imageWidth = width;
    imageHeight = height;
    textureStale = true;
}

// Drops pixels and texture but keeps the anchor and the smoothing choice for whatever is loaded
// next. A filter of 0 matches neither real filter, which makes bind set it again on the next
// texture.
void ofImage::clear() {
    sparkfield::ofRendererInUse().releaseTexture(texture);
    texture = 0;
    textureFilter = 0;
    rgba.clear();
    rgba.shrink_to_fit();
    imageWidth = imageHeight = 0;
    textureStale = false;
}

// Clears first, so a failed load leaves the image empty rather than showing the old picture.
bool ofImage::load(const std::string& path) {
    clear();
    FILE* file = sparkfield::ofOpenForReading("ofImage", path);
    if (!file) return false;
    // The size a file claims is checked before any pixel is decoded, so that a hostile one cannot ask for more
    // memory than the largest image takes.
    int width = 0, height = 0, channels = 0;
    // Reads only the header and puts the file position back, so the decoder below starts from the
    // same place.
    const bool isImage = stbi_info_from_file(file, &width, &height, &channels);
    if (!isImage || width > OF_MAX_IMAGE_SIDE || height > OF_MAX_IMAGE_SIDE) {
        std::fclose(file);
        if (isImage) {
            ofLogf(OF_ERROR, "ofImage: %s is %d x %d pixels, larger than %d on a side", path.c_str(), width, height,
                   OF_MAX_IMAGE_SIDE);
        } else {
            // The decoder's own reason names the last format it tried, not the file's fault.
            ofLogf(OF_ERROR, "ofImage: %s is no PNG or JPEG image, or one too broken or too large to read",
                   path.c_str());
        }
        return false;
    }
    // The 4 asks for RGBA whatever the file holds, while `channels` receives the file's own count;
    // the size below is therefore reckoned with 4.
    unsigned char* decoded = stbi_load_from_file(file, &width, &height, &channels, 4);
    std::fclose(file);
    if (!decoded) {
        ofLogf(OF_ERROR, "ofImage: cannot read %s (%s)", path.c_str(), stbi_failure_reason());
        return false;
    }
    takePixels(std::vector<unsigned char>(decoded, decoded + static_cast<std::size_t>(width) * height * 4), width,
               height);
    // The pixels were copied into a vector above because stb's buffer has to go back through stb's
    // own free function.
    stbi_image_free(decoded);
    return true;
}

bool ofImage::allocate(int width, int height) {
    clear();
    if (!isSide(width) || !isSide(height)) {
        ofLogf(OF_ERROR, "ofImage::allocate: %d x %d is no image size (each side 1 to %d)", width, height,
               OF_MAX_IMAGE_SIDE);
        return false;
    }
    // All bytes are 0, which is transparent black; a 3 x 2 image takes 24 of them.
    takePixels(std::vector<unsigned char>(static_cast<std::size_t>(width) * height * 4, 0), width, height);
    return true;
}

bool ofImage::save(const std::string& path) const { return writePng(path, rgba, imageWidth, imageHeight, "ofImage"); }

void ofImage::grabScreen(int x, int y, int width, int height) {
    clear();
    if (!ofHasWindow("ofImage::grabScreen")) return;
    // The image may come out smaller than asked: 50 x 10 from (780, 0) in a window 800 wide gives
    // 20 x 10. With no overlap at all it stays empty.
    const Area inside = clip(x, y, width, height, ofWindowWidth(), ofWindowHeight());
    if (inside.width == 0) return;
    takePixels(readWindow(inside.left, inside.top, inside.width, inside.height), inside.width, inside.height);
}

void ofImage::draw(float x, float y) const {
    drawPart(x, y, static_cast<float>(imageWidth), static_cast<float>(imageHeight), 0.0f, 0.0f,
             static_cast<float>(imageWidth), static_cast<float>(imageHeight));
}

void ofImage::draw(float x, float y, float width, float height) const {
    drawPart(x, y, width, height, 0.0f, 0.0f, static_cast<float>(imageWidth), static_cast<float>(imageHeight));
}

void ofImage::drawSubsection(float x, float y, float width, float height, float sourceX, float sourceY,
                             float sourceWidth, float sourceHeight) const {
    drawPart(x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight);
}

// The source part is as large as the drawn one, so its pixels are shown unscaled.
void ofImage::drawSubsection(float x, float y, float width, float height, float sourceX, float sourceY) const {
    drawPart(x, y, width, height, sourceX, sourceY, width, height);
}

// Makes the texture ready and current, and returns false when there is nothing to draw. Pixels are
// uploaded before binding and the filter is set last, as it belongs to the texture.
bool ofImage::bind() const {
    if (imageWidth == 0 || imageHeight == 0) {
        // The flag belongs to the image, so an empty one drawn every frame warns once.
        if (!std::exchange(emptyDrawSaid, true))
            ofLogf(OF_WARNING, "ofImage::draw: the image is empty (never loaded, or not read); nothing is drawn");
        return false;
    }
    if (!ofHasWindow("ofImage::draw")) return false;
    sparkfield::ofRenderer& renderer = sparkfield::ofRendererInUse();
    if (textureStale) {
        renderer.uploadTexture(texture, imageWidth, imageHeight, sparkfield::ofTexels::rgba, rgba.data());
        // Scanned only with an upload, since the answer cannot change while the pixels do not.
        translucent = anyTranslucent(rgba);
        textureStale = false;
    }
    renderer.bindTexture(texture);
    const int filter = smoothing ? smoothFilter : nearestFilter;
    if (textureFilter != filter) {
        renderer.setTextureSmoothing(texture, smoothing);
        textureFilter = filter;
    }
    return true;
}

void ofImage::drawPart(float x, float y, float width, float height, float sourceX, float sourceY, float sourceWidth,
                       float sourceHeight) const {
    if (!bind()) return;
    // The anchor is a fraction of the drawn size, or a point of the source scaled as the source is.
    const float offsetX = anchorIsPercent ? anchorX * width : sourceWidth != 0.0f ? anchorX * width / sourceWidth : 0;
    // A point anchor at y 32 of a part 64 high, drawn 128 high, shifts the quad up by 32 * 128 /
    // 64 = 64 pixels. A source height of 0 would divide by zero, so it shifts nothing.
    const float offsetY = anchorIsPercent        ? anchorY * height
                          : sourceHeight != 0.0f ? anchorY * height / sourceHeight
                                                 : 0;
    sparkfield::ofQuadCorners(quadVertices, x - offsetX, y - offsetY, width, height);
    // The divisions are sound because bind has refused an image with a side of 0. In an image 256
    // wide, a part 128 wide from 64 runs from 0.25 to 0.75.
    const float left = sourceX / imageWidth, right = (sourceX + sourceWidth) / imageWidth;
    const float top = sourceY / imageHeight, bottom = (sourceY + sourceHeight) / imageHeight;
    // The same function lays out both quads, so each corner of the window quad meets its own
    // corner of the texture.
    sparkfield::ofQuadCorners(quadTexels, left, top, right - left, bottom - top);
    // Blending the program has enabled itself is left alone, whatever its mode.
    const bool blendHere = translucent && !ofCurrentStyle().blending;
    sparkfield::ofRenderer& renderer = sparkfield::ofRendererInUse();
    if (blendHere) {
        renderer.setBlending(true);
        sparkfield::ofSetBlendFactors(OF_BLENDMODE_ALPHA);
    }
    sparkfield::ofDrawTexturedQuads(quadVertices, quadTexels, 1);
    // Goes to the renderer directly, so the recorded style, which says blending is off, is true
    // again after the draw.
    if (blendHere) renderer.setBlending(false);
}

// Fractions of the drawn size: 0.5 and 0.5 centre the image on the point it is drawn at, at any
// scale.
void ofImage::setAnchorPercent(float xPercent, float yPercent) {
    anchorX = xPercent;
    anchorY = yPercent;
    anchorIsPercent = true;
}

void ofImage::setAnchorPoint(float x, float y) {
    anchorX = x;
    anchorY = y;
    anchorIsPercent = false;
}

void ofImage::resetAnchor() { setAnchorPercent(0.0f, 0.0f); }

bool ofImage::holds(int x, int y, const char* call) const {
    if (x >= 0 && y >= 0 && x < imageWidth && y < imageHeight) return true;
    ofLogf(OF_ERROR, "%s: (%d, %d) is outside the image of %d x %d pixels", call, x, y, imageWidth, imageHeight);
    return false;
}

ofColor ofImage::getColor(int x, int y) const {
    if (!holds(x, y, "ofImage::getColor")) return ofColor(0.0f, 0.0f, 0.0f, 0.0f);
    // Four bytes per pixel, row after row: (3, 2) in an image 10 wide starts at byte (2 * 10 + 3)
    // * 4 = 92.
    const unsigned char* pixel = &rgba[(static_cast<std::size_t>(y) * imageWidth + x) * 4];
    return ofColor(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void ofImage::setColor(int x, int y, const ofColor& color) {
    if (!holds(x, y, "ofImage::setColor")) return;
    unsigned char* pixel = &rgba[(static_cast<std::size_t>(y) * imageWidth + x) * 4];
    pixel[0] = byteOf(color.r);
    pixel[1] = byteOf(color.g);
    pixel[2] = byteOf(color.b);
    pixel[3] = byteOf(color.a);
    textureStale = true;
}

void ofImage::mirror(bool vertical, bool horizontal) {
    // Vertical swaps whole rows, horizontal swaps pixels of four bytes so that the channels keep
    // their order. An empty image enters neither loop.
    const std::size_t row = static_cast<std::size_t>(imageWidth) * 4;
    if (vertical)
        for (int top = 0, bottom = imageHeight - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(rgba.begin() + top * row, rgba.begin() + (top + 1) * row, rgba.begin() + bottom * row);
    if (horizontal)
        for (int y = 0; y < imageHeight; ++y)
            for (int left = 0, right = imageWidth - 1; left < right; ++left, --right)
                std::swap_ranges(rgba.begin() + y * row + left * 4, rgba.begin() + y * row + left * 4 + 4,
                                 rgba.begin() + y * row + right * 4);
    textureStale = true;
}

bool ofImage::resize(int width, int height) {
    if (rgba.empty() || !isSide(width) || !isSide(height)) {
        ofLogf(OF_ERROR, "ofImage::resize: cannot make %s %d x %d (each side 1 to %d)",
               rgba.empty() ? "an empty image" : "the image", width, height, OF_MAX_IMAGE_SIDE);
        return false;
    }
    // Resampled into a buffer of its own, so a failure leaves the image unchanged.
    std::vector<unsigned char> resized(static_cast<std::size_t>(width) * height * 4);
    // The zeros for the strides mean packed rows. Colour is averaged in linear light, and naming
    // channel 3 as alpha weights it by opacity, so hidden colours do not bleed into visible edges.
    if (!stbir_resize_uint8_srgb(rgba.data(), imageWidth, imageHeight, 0, resized.data(), width, height, 0, 4, 3, 0)) {
        ofLogf(OF_ERROR, "ofImage::resize: cannot resample the image to %d x %d", width, height);
        return false;
    }
    takePixels(std::move(resized), width, height);
    return true;
}

bool ofImage::crop(int x, int y, int width, int height) {
    // A rectangle reaching past the image is cut to it: 50 x 50 from (80, 80) of a 100 x 100 image
    // keeps 20 x 20. One that misses it entirely is refused and changes nothing.
    const Area kept = clip(x, y, width, height, imageWidth, imageHeight);
    if (kept.width == 0) {
        ofLogf(OF_ERROR, "ofImage::crop: %d x %d from (%d, %d) holds no pixel of the image of %d x %d", width, height,
               x, y, imageWidth, imageHeight);
        return false;
    }
    const std::size_t row = static_cast<std::size_t>(imageWidth) * 4,
                      keptRow = static_cast<std::size_t>(kept.width) * 4;
    std::vector<unsigned char> pixels;
    pixels.reserve(keptRow * kept.height);
    for (int line = kept.top; line < kept.top + kept.height; ++line) {
        // Skips the full rows above, then the pixels left of the kept part; only the kept bytes of
        // this row are copied.
        const auto start = rgba.begin() + static_cast<std::ptrdiff_t>(line * row + kept.left * 4);
        pixels.insert(pixels.end(), start, start + static_cast<std::ptrdiff_t>(keptRow));
    }
    takePixels(std::move(pixels), kept.width, kept.height);
    return true;
}

void ofSetWindowIcon(const ofImage& icon) {
    if (icon.width() == 0) {
        ofLogf(OF_ERROR, "ofSetWindowIcon: the image is empty; the icon stays as it was");
        return;
    }
    ofSetWindowIcon(icon.pixels().data(), icon.width(), icon.height());
}

bool ofSaveScreen(const std::string& path) {
    if (!ofHasWindow("ofSaveScreen")) return false;
    const int width = ofWindowWidth(), height = ofWindowHeight();
    std::vector<unsigned char> rgba = readWindow(0, 0, width, height);
    // The alpha read back is whatever drawing left in the window; made opaque, the saved picture
    // shows no see-through patches.
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
    return writePng(path, rgba, width, height, "ofSaveScreen");
}
