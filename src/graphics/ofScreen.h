#pragma once
/// @file
/// Window-pixel drawing: after ofPrepareScreen a vertex (x, y, 0) lands on window column x, row y from the top-left
/// corner. Also the background colour every frame starts from (0..1 floats) and whether frames clear to it.
#include "ofColor.h"

/// \headerfile ofScreen.h <sparkfield/sparkfield.h>
/// A colour of four floats on the 0..1 scale, as OpenGL takes it.
struct ofFloatColor {
    float r;  ///< red
    float g;  ///< green
    float b;  ///< blue
    float a;  ///< alpha
};

/// The background from `r`, `g` and `b` on the 0-255 scale: stores r/255, g/255, b/255 and alpha 1 (no clamping);
/// with auto-clear off, clears to it at once. Light grey (200, 200, 200) once the window opens.
void ofSetBackground(int r, int g, int b);
/// The background `color` (its alpha ignored: the background is opaque), stored as ofSetBackground(r, g, b) does.
void ofSetBackground(const ofColor& color);
/// The background every frame starts from.
const ofFloatColor& ofBackgroundColor();
/// Whether each frame starts cleared to the background (true, the start).
bool ofBackgroundAutoClear();
/// Each frame starts cleared to the background (`autoClear` true) or draws over the last one (false: the frames
/// accumulate on the window).
void ofSetBackgroundAutoClear(bool autoClear);
/// The starting state of a freshly created context: vertex arrays only, no blending, a grey background, white.
void ofInitDrawingState();
/// Rebuilds both matrices for the current window size: a 60-degree perspective whose plane z = 0 spans the window
/// exactly, flipped so that y grows downwards. Leaves the model-view matrix current.
void ofPrepareScreen();
