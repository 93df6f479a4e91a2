#include "ofImage.h"

#include <GL/gl.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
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

bool writePng(const std::string& path, const std::vector<unsigned char>& rgba, int width, int height,
              const char* call) {
    if (width > 0 && height > 0 && stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) return true;
    ofLogf(OF_ERROR, "%s: cannot write %s", call, path.c_str());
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
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        ofLogf(OF_ERROR, "ofImage: cannot open %s", path.c_str());
        return false;
    }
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
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, ofWindowWidth()), bottom = std::min(y + height, ofWindowHeight());
    if (right <= left || bottom <= top) return;
    rgba = readWindow(left, top, right - left, bottom - top);
    imageWidth = right - left;
    imageHeight = bottom - top;
    textureStale = true;
}

void ofImage::draw(float x, float y) const {
    draw(x, y, static_cast<float>(imageWidth), static_cast<float>(imageHeight));
}

void ofImage::draw(float x, float y, float width, float height) const {
    if (imageWidth == 0 || imageHeight == 0) return;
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
