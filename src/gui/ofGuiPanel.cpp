// A panel of named parameters: widgets bound to a program's variables, and the "name: value" file they are kept in.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>

#include "../core/ofLog.h"
#include "../ofGui.h"
#include "../utils/ofDataPath.h"
#include "../utils/ofFile.h"

// Keeps the address of the variable, not its value, with a kind that tells draw, save and load
// which type to cast the pointer back to; the two must agree. Returning the panel lets calls be
// chained.
ofGuiPanel& ofGuiPanel::add(const std::string& name, float& value, float lowest, float highest) {
    parameters.push_back({name, Kind::real, &value, lowest, highest});
    return *this;
}

ofGuiPanel& ofGuiPanel::add(const std::string& name, int& value, int lowest, int highest) {
    // The bounds share the float fields of the other kinds, which hold whole numbers exactly up to
    // 16777216 either side of zero.
    parameters.push_back({name, Kind::whole, &value, static_cast<float>(lowest), static_cast<float>(highest)});
    return *this;
}

ofGuiPanel& ofGuiPanel::add(const std::string& name, bool& value) {
    // The 0 and 1 only fill the fields: neither draw nor load reads a toggle's range.
    parameters.push_back({name, Kind::toggle, &value, 0, 1});
    return *this;
}

ofGuiPanel& ofGuiPanel::add(const std::string& name, ofColor& value) {
    // load clamps each of the four channels to this range.
    parameters.push_back({name, Kind::colour, &value, 0, 255});
    return *this;
}

bool ofGuiPanel::draw() {
    // ImGui::Begin needs a current context, so this test must come first.
    if (!ImGui::GetCurrentContext()) {
        ofLogf(OF_ERROR, "ofGuiPanel: no widgets without ofGuiSetup first");
        return false;
    }
    bool changed = false;
    ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize);
    for (const Parameter& p : parameters) {
        switch (p.kind) {
            case Kind::real:
                // The |= still calls the widget once changed is true, so every parameter is shown
                // in every frame.
                changed |= ImGui::SliderFloat(p.name.c_str(), static_cast<float*>(p.value), p.lowest, p.highest);
                break;
            case Kind::whole:
                changed |= ImGui::SliderInt(p.name.c_str(), static_cast<int*>(p.value), static_cast<int>(p.lowest),
                                            static_cast<int>(p.highest));
                break;
            case Kind::toggle:
                changed |= ImGui::Checkbox(p.name.c_str(), static_cast<bool*>(p.value));
                break;
            case Kind::colour: {
                ofColor& colour = *static_cast<ofColor*>(p.value);
                // Dear ImGui edits channels from 0 to 1: a red of 51 goes in as 0.2 and comes back
                // as 51. Writing back only on an edit keeps rounding away from an untouched
                // colour.
                float rgba[4] = {colour.r / 255, colour.g / 255, colour.b / 255, colour.a / 255};
                if (ImGui::ColorEdit4(p.name.c_str(), rgba)) {
                    colour = ofColor(rgba[0] * 255, rgba[1] * 255, rgba[2] * 255, rgba[3] * 255);
                    changed = true;
                }
                break;
            }
        }
    }
    // Dear ImGui wants End for each Begin, whatever Begin returned.
    ImGui::End();
    return changed;
}

bool ofGuiPanel::save(const std::string& file) const {
    std::ostringstream text;
    // The classic locale writes 1234.5 with a point and no grouping whatever the program's global
    // locale; load reads with the same one.
    text.imbue(std::locale::classic());
    for (const Parameter& p : parameters) {
        text << p.name << ": ";
        if (p.kind == Kind::real) text << *static_cast<const float*>(p.value);
        if (p.kind == Kind::whole) text << *static_cast<const int*>(p.value);
        if (p.kind == Kind::toggle) text << (*static_cast<const bool*>(p.value) ? 1 : 0);
        if (p.kind == Kind::colour) {
            const ofColor& c = *static_cast<const ofColor*>(p.value);
            text << c.r << ' ' << c.g << ' ' << c.b << ' ' << c.a;
        }
        text << '\n';
    }
    const std::string path = ofDataPath(file, true);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text.str();
    // Closing flushes the buffer before the test below, which so catches a failed open, write or
    // flush alike.
    out.close();
    if (!out) {
        ofLogf(OF_ERROR, "ofGuiPanel: %s cannot be written; the parameters are not saved", path.c_str());
        return false;
    }
    return true;
}

bool ofGuiPanel::load(const std::string& file) {
    const std::string path = ofDataPath(file, true);
    std::string bytes;
    if (!ofReadFile(path, bytes, 1 << 20)) {
        ofLogf(OF_ERROR, "ofGuiPanel: %s cannot be read; the parameters stay as they are", path.c_str());
        return false;
    }
    std::istringstream lines(bytes);
    lines.imbue(std::locale::classic());
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        // Without a colon the whole line becomes the name and the value stays empty, so the read
        // below fails and the line is skipped.
        const std::size_t colon = line.find(':');
        const std::string name = line.substr(0, colon);
        // Where two parameters share a name, the first added is set.
        const auto p = std::find_if(parameters.begin(), parameters.end(),
                                    [&](const Parameter& parameter) { return parameter.name == name; });
        std::istringstream value(colon == std::string::npos ? std::string() : line.substr(colon + 1));
        value.imbue(std::locale::classic());
        float numbers[4] = {0, 0, 0, 0};
        const int wanted = p != parameters.end() && p->kind == Kind::colour ? 4 : 1;
        // All numbers are read before anything is stored: a colour given as "255 0 0" fails at its
        // fourth channel and keeps its old value.
        bool read = p != parameters.end();
        for (int k = 0; read && k < wanted; ++k)
            read = static_cast<bool>(value >> numbers[k]) && std::isfinite(numbers[k]);
        if (!read) {
            ofLogf(OF_WARNING, "ofGuiPanel: %s: \"%.60s\" sets no parameter", path.c_str(), line.c_str());
            continue;
        }
        // Called only past the check above, where p is a real parameter.
        const auto clamped = [&](float number) { return std::clamp(number, p->lowest, p->highest); };
        if (p->kind == Kind::real) *static_cast<float*>(p->value) = clamped(numbers[0]);
        // Clamped before rounding: 7.6 gives 8 in a range of 0 to 10, but 7 in 0 to 7.
        if (p->kind == Kind::whole) *static_cast<int*>(p->value) = static_cast<int>(std::lround(clamped(numbers[0])));
        if (p->kind == Kind::toggle) *static_cast<bool*>(p->value) = numbers[0] != 0;
        if (p->kind == Kind::colour)
            *static_cast<ofColor*>(p->value) =
                ofColor(clamped(numbers[0]), clamped(numbers[1]), clamped(numbers[2]), clamped(numbers[3]));
    }
    // Skipped lines do not make this false, and parameters the file does not name keep their
    // values.
    return true;
}
