#pragma once
// What the OpenGL the layer draws with can do, fixed when the layer is built: on the desktop a compatibility OpenGL,
// in the browser WebGL 1 under Emscripten's emulation of the fixed pipeline, which lacks some of what the layer draws
// with. Units ask this rather than which platform they are built for: with ofGl.h, the one place that knows.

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

#if SPARKFIELD_WEBGL
inline constexpr ofGlFeatures ofGl{"the browser's WebGL",
                                   false,
                                   false,
                                   false,
                                   false,
                                   true,
                                   false,
                                   false,
                                   std::size_t{2} << 20,
                                   "",
                                   "#line 1\n",
                                   true,
                                   false,
                                   "#version 300 es\n",
                                   "precision highp float;\n",
                                   true,
                                   "WebGL 2",
                                   30,
                                   false};
#else
inline constexpr ofGlFeatures ofGl{
    "this OpenGL",    true, true,  true,         true, true, true, true, 0, "#version 120\n", "#line 0\n", false, true,
    "#version 330\n", "",   false, "OpenGL 3.3", 33,   true};
#endif

}  // namespace sparkfield
