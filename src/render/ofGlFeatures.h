#pragma once
// What the OpenGL the layer draws with can do, fixed when the layer is built: on the desktop a compatibility OpenGL,
// in the browser WebGL 2 (or 1) under Emscripten's emulation of the fixed pipeline, which lacks some of what the
// layer draws with. Units ask this rather than which platform they are built for: with ofGl.h, the one place that
// knows.

#include <cstddef>

namespace sparkfield {

// What the GL can do, fixed when the layer is built.
struct ofGlFeatures {
    // Its name in the layer's lines about what it lacks.
    const char* name;
    // Bitmaps drawn at a raster position, which the built-in font's glyphs are; without them text is drawn from the
    // glyph atlas, a texture of the same pixels.
    bool bitmaps;
    // A back buffer each frame is drawn in and a front one that drawing can go to and be read from; without them
    // there is one buffer, which the page keeps between frames.
    bool frontAndBackBuffers;
    // Pixel-store settings beyond the alignment (row length, skipped rows and pixels, byte and bit order).
    bool fullPixelStore;
    // Lines wider than one pixel.
    bool wideLines;
    // Multisampled framebuffers, resolved by a blit, where the context has them (WebGL 2, not WebGL 1).
    bool multisampledFramebuffers;
    // Drawing by 32-bit indices, from client arrays and from buffers; without it a mesh's vertices are laid out in
    // index order.
    bool indexedDrawing;
    // A buffer that holds each of a vertex's arrays as a block of its own; without it they are interleaved, a vertex
    // at a time.
    bool arraysInBlocks;
    // The most bytes of client-array vertices one draw can take (Emscripten's GL_MAX_TEMP_BUFFER_SIZE); 0 for no
    // bound.
    std::size_t clientArrayBytes;
    // What a shader's source is compiled with in front of it (where it names no version): the GLSL version's line
    // (none for the browser's GLSL ES 1.00), and the line that makes the source's first line count as line 1.
    const char* shaderVersion;
    const char* shaderFirstLine;
    // Points sized by the vertex stage (gl_PointSize, from the emulation's u_pointSize) rather than by glPointSize.
    bool vertexStageSizesPoints;
    // Round points of the fixed stages (GL_POINT_SMOOTH).
    bool smoothPoints;
    // What the programmable renderer compiles its sources with in front of them: GLSL 3.30 on the desktop, GLSL ES
    // 3.00 in WebGL 2 (with the fragment stage's precision).
    const char* programmableVersion;
    const char* programmableFragmentPrecision;
    // Whether the programmable renderer is the one a program draws with where it asks for none.
    bool programmableByDefault;
    // What the programmable renderer needs: its name, and the least version (major times 10 plus minor) of it.
    const char* programmableNeeds;
    int programmableLeastVersion;
    // Vertex array objects, which a core profile draws through (the browser's emulation of the fixed pipeline makes
    // its own of them: there the programmable renderer does without).
    bool vertexArrays;
};

// The browser's: WebGL 2 (or 1) under Emscripten's emulation of the fixed pipeline.
constexpr ofGlFeatures ofWebGlFeatures() {
    ofGlFeatures webGl{};
    webGl.name = "the browser's WebGL";
    webGl.multisampledFramebuffers = true;
    webGl.clientArrayBytes = std::size_t{2} << 20;
    webGl.shaderVersion = "";
    webGl.shaderFirstLine = "#line 1\n";
    webGl.vertexStageSizesPoints = true;
    webGl.programmableVersion = "#version 300 es\n";
    webGl.programmableFragmentPrecision = "precision highp float;\n";
    webGl.programmableByDefault = true;
    webGl.programmableNeeds = "WebGL 2";
    webGl.programmableLeastVersion = 30;
    return webGl;
}

// The desktop's: a compatibility OpenGL with GLEW's functions beyond 1.1.
constexpr ofGlFeatures ofDesktopGlFeatures() {
    ofGlFeatures desktop{};
    desktop.name = "this OpenGL";
    desktop.bitmaps = desktop.frontAndBackBuffers = desktop.fullPixelStore = desktop.wideLines = true;
    desktop.multisampledFramebuffers = desktop.indexedDrawing = desktop.arraysInBlocks = true;
    desktop.clientArrayBytes = 0;
    desktop.shaderVersion = "#version 120\n";
    desktop.shaderFirstLine = "#line 0\n";
    desktop.smoothPoints = true;
    desktop.programmableVersion = "#version 330\n";
    desktop.programmableFragmentPrecision = "";
    desktop.programmableNeeds = "OpenGL 3.3";
    desktop.programmableLeastVersion = 33;
    desktop.vertexArrays = true;
    return desktop;
}

#if SPARKFIELD_WEBGL
inline constexpr ofGlFeatures ofGl = ofWebGlFeatures();
#else
inline constexpr ofGlFeatures ofGl = ofDesktopGlFeatures();
#endif

}  // namespace sparkfield
