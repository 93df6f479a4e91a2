#pragma once
// The renderer the layer draws through: OpenGL 1.1's, or the programmable one where a program asked for it and the
// window's context can take it, chosen when the context begins; or another put in their place (a test's recording
// one).

#include "ofRenderer.h"

namespace sparkfield {

ofRenderer& ofRendererInUse();
// Draws through `renderer` from now on (nullptr: the one chosen for the context). The caller keeps it alive while in
// use.
void ofUseRenderer(ofRenderer* renderer);

// Whether the programmable renderer is asked for, by the program before its window opens (or, where it asks for
// none, by the environment's SPARKFIELD_RENDERER).
void ofWantProgrammableRenderer(bool wanted);
bool ofProgrammableRendererWanted();
// Whether drawing goes through the programmable renderer.
bool ofProgrammableRendererInUse();
// A freshly made context (the window's) is current: the renderer asked for is chosen where the context can take it
// (one OF_WARNING line where not), and put into its starting state.
void ofBeginRendererForContext();
// The window's context was taken away and is given back empty: the renderer in use makes again what it had in it
// (only the programmable renderer draws in contexts that can be lost).
void ofRestoreRendererContext();

}  // namespace sparkfield
