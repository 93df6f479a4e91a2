#pragma once
/// @file
/// Widgets: Dear ImGui on the layer (a library of its own: CMake Sparkfield::gui). ofGuiSetup() once, in setup;
/// then in draw, any Dear ImGui call between ofGuiBegin() and ofGuiEnd(), which draws the widgets through the layer
/// (either renderer), over what was drawn before, in window coordinates: call it where no transform of the
/// program's is in effect.
///
/// Input: the layer hands Dear ImGui the window's keys, typed characters, buttons, the wheel and the held modifiers,
/// a change of each a frame (a click pressed and released between two frames is a click). While a widget has the
/// pointer or the keyboard (the pointer over a widget's window, a drag begun on one, text being typed), the
/// program's callbacks and the core events do not receive that input; ofGuiWantsMouse and ofGuiWantsKeyboard say
/// when. A release whose press the program had reaches it in any case.
///
/// Dear ImGui's calls need ofGuiSetup first. Made outside ofGuiBegin and ofGuiEnd (in update, say), they break
/// nothing: a frame of Dear ImGui is open from ofGuiSetup on, and they show with the frame ofGuiEnd draws next.
#include <imgui.h>

/// Makes Dear ImGui's context with its default style and font, and starts taking the window's input for it
/// (ofSetInputTaker). Again: nothing more.
void ofGuiSetup();
/// Starts the widgets' frame: the input since the last one goes in. Without ofGuiSetup, one OF_ERROR line.
void ofGuiBegin();
/// Ends the widgets' frame and draws it. Without ofGuiBegin first, one OF_ERROR line.
void ofGuiEnd();
/// Whether a widget has the pointer: the program's mouse callbacks do not receive it.
bool ofGuiWantsMouse();
/// Whether a widget has the keyboard: the program's key callbacks do not receive it.
bool ofGuiWantsKeyboard();
