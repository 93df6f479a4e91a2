#include "ofImage.h"

#include <GL/gl.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "../platform/platformFiles.h"
#include "../utils/ofFileOpening.h"
#include "ofQuadCorners.h"
#include "ofTexturedQuads.h"

namespace {

// Fixed buffers for the one quad an image is drawn as.
float quadVertices[4][2];
const float quadTexels[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The window's pixels in a rectangle already inside it, as RGBA rows from the top.
std::vector<unsigned char> readWindow(int x, int y, int width, int height) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
#if !SPARKFIELD_WEBGL
    // Where the frame is being drawn (WebGL has that one buffer only).
    GLint drawBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    glReadBuffer(static_cast<GLenum>(drawBuffer));
#endif
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, ofWindowHeight() - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows run from the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rgba.begin() + top * row, rgba.begin() + (top + 1) * row, rgba.begin() + bottom * row);
    return rgba;
}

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
    if (!stbi_write_png_to_func(appendBytes, &encoded, width, height, 4, rgba.data(), width * 4)) {
        ofLogf(OF_ERROR, "%s: cannot encode %s", call, path.c_str());
        return false;
    }
    if (sparkfield::platformWriteFile(path, encoded.data(), encoded.size())) return true;
    ofLogf(OF_ERROR, "%s: cannot write %s (%s)", call, path.c_str(), std::strerror(errno));
    return false;
}

}  // namespace

ofImage::~ofImage() { clear(); }

ofImage::ofImage(ofImage&& other) noexcept { *this = std::move(other); }

ofImage& ofImage::operator=(ofImage&& other) noexcept {
    if (this == &other) return *this;
    clear();
    rgba = std::move(other.rgba);
    imageWidth = std::exchange(other.imageWidth, 0);
    imageHeight = std::exchange(other.imageHeight, 0);
    texture = std::exchange(other.texture, 0u);
    textureStale = std::exchange(other.textureStale, false);
    emptyDrawSaid = std::exchange(other.emptyDrawSaid, false);
    return *this;
}

void ofImage::clear() {
    if (texture) glDeleteTextures(1, &texture);
    texture = 0;
    rgba.clear();
    rgba.shrink_to_fit();
    imageWidth = imageHeight = 0;
    textureStale = false;
}

bool ofImage::load(const std::string& path) {
    clear();
    FILE* file = sparkfield::ofOpenForReading("ofImage", path);
    if (!file) return false;
    // The size a file claims is checked before any pixel is decoded, so that a hostile one cannot ask for more
    // memory than the largest image takes.
    int width = 0, height = 0, channels = 0;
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
    unsigned char* decoded = stbi_load_from_file(file, &width, &height, &channels, 4);
    std::fclose(file);
    if (!decoded) {
        ofLogf(OF_ERROR, "ofImage: cannot read %s (%s)", path.c_str(), stbi_failure_reason());
        return false;
    }
    rgba.assign(decoded, decoded + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(decoded);
    imageWidth = width;
    imageHeight = height;
    textureStale = true;
    return true;
}

bool ofImage::save(const std::string& path) const { return writePng(path, rgba, imageWidth, imageHeight, "ofImage"); }

void ofImage::grabScreen(int x, int y, int width, int height) {
    clear();
    if (!ofHasWindow("ofImage::grabScreen")) return;
    // In a type wide enough for any corner and size a caller may give.
    const long long left = std::max<long long>(x, 0), top = std::max<long long>(y, 0);
    const long long right = std::min<long long>(static_cast<long long>(x) + width, ofWindowWidth());
    const long long bottom = std::min<long long>(static_cast<long long>(y) + height, ofWindowHeight());
    if (right <= left || bottom <= top) return;
    imageWidth = static_cast<int>(right - left);
    imageHeight = static_cast<int>(bottom - top);
    rgba = readWindow(static_cast<int>(left), static_cast<int>(top), imageWidth, imageHeight);
    textureStale = true;
}

void ofImage::draw(float x, float y) const {
    draw(x, y, static_cast<float>(imageWidth), static_cast<float>(imageHeight));
}

void ofImage::draw(float x, float y, float width, float height) const {
    if (imageWidth == 0 || imageHeight == 0) {
        if (!std::exchange(emptyDrawSaid, true))
            ofLogf(OF_WARNING, "ofImage::draw: the image is empty (never loaded, or not read); nothing is drawn");
        return;
    }
    if (!ofHasWindow("ofImage::draw")) return;
    if (!texture) glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (textureStale) {
        sparkfield::ofUnpackTightly();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, imageWidth, imageHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        textureStale = false;
    }
    sparkfield::ofQuadCorners(quadVertices, x, y, width, height);
    sparkfield::ofDrawTexturedQuads(quadVertices, quadTexels, 1);
}

bool ofSaveScreen(const std::string& path) {
    if (!ofHasWindow("ofSaveScreen")) return false;
    const int width = ofWindowWidth(), height = ofWindowHeight();
    std::vector<unsigned char> rgba = readWindow(0, 0, width, height);
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
    return writePng(path, rgba, width, height, "ofSaveScreen");
}
