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

#include <string>
#include <utility>
#include <vector>

#include "graphics/ofColor.h"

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

/// \headerfile ofGui.h <sparkfield/ofGui.h>
/// A panel of named parameters bound to a program's own variables (numbers in a range, toggles, colours), shown as
/// one window of widgets and kept in a file of the data folder: a line "name: value" each (a colour: red, green,
/// blue and alpha from 0 to 255). The variables must outlive the panel.
class ofGuiPanel {
public:
    /// A panel whose window is titled `title`.
    explicit ofGuiPanel(std::string title) : title(std::move(title)) {}
    /// A slider from `lowest` to `highest`.
    ofGuiPanel& add(const std::string& name, float& value, float lowest, float highest);
    /// A slider of whole numbers from `lowest` to `highest`.
    ofGuiPanel& add(const std::string& name, int& value, int lowest, int highest);
    /// A toggle.
    ofGuiPanel& add(const std::string& name, bool& value);
    /// A colour with its alpha.
    ofGuiPanel& add(const std::string& name, ofColor& value);
    /// The panel's window, between ofGuiBegin and ofGuiEnd; true in the frame a value changed.
    bool draw();
    /// Writes every parameter to `file` in the data folder; false, with one OF_ERROR line, where it cannot.
    bool save(const std::string& file) const;
    /// Reads `file` from the data folder (at most 1 MiB): each line that names a parameter sets it, clamped to its
    /// range. A line that names none, or whose value is no number, is one OF_WARNING line and changes nothing; false,
    /// with one OF_ERROR line, where the file cannot be read.
    bool load(const std::string& file);

private:
    enum class Kind { real, whole, toggle, colour };
    struct Parameter {
        std::string name;
        Kind kind;
        void* value;
        float lowest, highest;
    };
    std::string title;
    std::vector<Parameter> parameters;
};
