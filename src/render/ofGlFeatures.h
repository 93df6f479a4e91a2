#pragma once
// What the OpenGL the layer draws with can do, fixed when the layer is built: on the desktop a compatibility OpenGL
// (or a core profile), in the browser WebGL 2 (or 1), which lacks some of what the layer draws with. Units ask this
// rather than which platform they are built for: with ofGl.h, the one place that knows.

#include <cstddef>

namespace sparkfield {

// What the GL can do, fixed when the layer is built.
struct ofGlFeatures {
    // Its name in the layer's lines about what it lacks.
    const char* name;
    // OpenGL 1.1's fixed stages, which the OpenGL 1.1 renderer draws with; without them the programmable renderer
    // is the only one.
    bool fixedStages;
    // A back buffer each frame is drawn in and a front one that drawing can go to and be read from; without them
    // there is one buffer, which the page keeps between frames.
    bool frontAndBackBuffers;
    // Pixel-store settings beyond the alignment (row length, skipped rows and pixels, byte and bit order).
    bool fullPixelStore;
    // Lines wider than one pixel.
    bool wideLines;
    // Multisampled framebuffers, resolved by a blit, where the context has them (WebGL 2, not WebGL 1).
    bool multisampledFramebuffers;
    // Points sized by the vertex stage always (gl_PointSize), with no switch to turn that on.
    bool vertexStageSizesPoints;
    // What the programmable renderer compiles its sources with in front of them: GLSL 3.30 on the desktop, GLSL ES
    // 3.00 in WebGL 2 (with the fragment stage's precision); and where the context's version is below
    // `programmableFullVersion` (WebGL 1), GLSL ES 1.00, which needs no version line.
    const char* programmableVersion;
    const char* programmableFragmentPrecision;
    int programmableFullVersion;
    // Whether the programmable renderer is the one a program draws with where it asks for none.
    bool programmableByDefault;
    // What the programmable renderer needs: its name, and the least version (major times 10 plus minor) of it.
    const char* programmableNeeds;
    int programmableLeastVersion;
    // Vertex array objects, which a core profile draws through (WebGL draws through a vertex array of its own where
    // none is bound: there the programmable renderer does without).
    bool vertexArrays;
    // Whether the context can be taken away and given back (the browser's), everything in it lost: the programmable
    // renderer then keeps what it needs to make its textures, buffers, targets and programs again.
    bool contextCanBeLost;
};

// The browser's: WebGL 2, or WebGL 1 where the browser has no WebGL 2, drawn by the programmable renderer alone.
constexpr ofGlFeatures ofWebGlFeatures() {
    ofGlFeatures webGl{};
    webGl.name = "the browser's WebGL";
    webGl.multisampledFramebuffers = true;
    webGl.vertexStageSizesPoints = true;
    webGl.programmableVersion = "#version 300 es\n";
    webGl.programmableFragmentPrecision = "precision highp float;\n";
    webGl.programmableFullVersion = 30;
    webGl.programmableByDefault = true;
    webGl.programmableNeeds = "WebGL 1";
    webGl.programmableLeastVersion = 20;
    webGl.contextCanBeLost = true;
    return webGl;
}

// The desktop's: a compatibility OpenGL with GLEW's functions beyond 1.1, or a core profile of 3.3 or later.
constexpr ofGlFeatures ofDesktopGlFeatures() {
    ofGlFeatures desktop{};
    desktop.name = "this OpenGL";
    desktop.fixedStages = desktop.frontAndBackBuffers = desktop.fullPixelStore = desktop.wideLines = true;
    desktop.multisampledFramebuffers = true;
    desktop.programmableVersion = "#version 330\n";
    desktop.programmableFragmentPrecision = "";
    desktop.programmableFullVersion = 33;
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
