#pragma once
/// @file
/// Window-pixel drawing: after ofPrepareScreen a vertex (x, y, 0) lands on window column x, row y from the top-left
/// corner. Also the background colour every frame starts from (0..1 floats) and whether frames clear to it.

struct ofFloatColor {
    float r, g, b, a;
};

/// Stores r/255, g/255, b/255 and alpha 1 (no clamping); with auto-clear off, clears to it at once.
void ofSetBackground(int r, int g, int b);
const ofFloatColor& ofBackgroundColor();
bool ofBackgroundAutoClear();
void ofSetBackgroundAutoClear(bool autoClear);
/// The starting state of a freshly created context: vertex arrays only, no blending, a grey background, white.
void ofInitDrawingState();
/// Rebuilds both matrices for the current window size: a 60-degree perspective whose plane z = 0 spans the window
/// exactly, flipped so that y grows downwards. Leaves the model-view matrix current.
void ofPrepareScreen();
