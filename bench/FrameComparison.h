#pragma once
// Timing frames of GL work in the bench programs, on a window of 1280 x 720 pixels: each frame ends with glFinish,
// so that the renderer's work is counted; the layer's frames and a baseline's are interleaved, so that both see the
// same machine, and compared by their medians.
#include <GL/gl.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofScreen.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

constexpr int width = 1280, height = 720;

inline double frameMillis(const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    ofFlushDrawing();  // what the renderer keeps back, as the end of a frame draws it
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A cleared window set up for window-pixel drawing.
inline void startFrame() {
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ofPrepareScreen();
}

// The layer's frames and the baseline's, interleaved (`frames` of each after two to warm up); the medians and their
// ratio as a table row: | what | count | frames | layer ms | baseline ms | layer / baseline |.
inline void compareRow(const char* what, int count, const std::function<void()>& layerFrame,
                       const std::function<void()>& baselineFrame, int frames = 50) {
    std::vector<double> layer, baseline;
    for (int i = 0; i < frames + 2; ++i) {
        startFrame();
        const double layerMs = frameMillis(layerFrame);
        startFrame();
        const double baselineMs = frameMillis(baselineFrame);
        if (i >= 2) {
            layer.push_back(layerMs);
            baseline.push_back(baselineMs);
        }
    }
    const double layerMedian = median(layer), baselineMedian = median(baseline);
    std::printf("| %s | %d | %zu | %.3f | %.3f | %.3f |\n", what, count, layer.size(), layerMedian, baselineMedian,
                layerMedian / baselineMedian);
    std::fflush(stdout);
}

}  // namespace bench
