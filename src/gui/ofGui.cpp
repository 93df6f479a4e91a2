// The widgets: Dear ImGui fed the window's input through an input taker and drawn through the layer's own
// vocabulary (a mesh a draw command, the font's atlas as an image, each command's clip), like any program on it.
// A frame of Dear ImGui is always open from ofGuiSetup on: ofGuiEnd draws the frame's widgets and opens the next,
// with the input that came since, so that Dear ImGui's calls anywhere meet an open frame.
#include "../ofGui.h"

#include <imgui_internal.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "../core/ofCurrentWindow.h"
#include "../core/ofInputTaker.h"
#include "../core/ofKeys.h"
#include "../core/ofLog.h"
#include "../graphics/ofGraphics.h"
#include "../graphics/ofImage.h"
#include "../graphics/ofMesh.h"

namespace {

// ImGui's buttons: left, right, middle; the layer's: left, middle, right.
int imguiButton(int button) { return button == 1 ? 2 : button == 2 ? 1 : button; }

// What the window reported since the last frame, handed over a change of each button and key a frame, so that a
// press and its release between two frames are a click.
struct Input {
    enum class Kind { pointer, button, key, wheel };
    Kind kind;
    int which;  // the button (ImGui's), or the key's index in io.KeysDown
    bool down;
    float x, y;  // where the pointer is, or the wheel's steps
};

// The index of io.KeysDown a key takes: Ctrl with a letter gives the letter's control code, which is the letter.
int keyIndex(int key) {
    if (key >= 1 && key <= 26 && ofKeyIsDown(OF_KEY_CONTROL)) return 'a' + key - 1;
    return key >= 0 && key < 512 ? key : -1;
}

class GuiInput : public ofInputTaker {
public:
    // The most input kept for frames to come: a program that sets the widgets up and never draws them keeps the last.
    static constexpr std::size_t mostPending = 1024;
    std::vector<Input> pending;
    // Where the widgets' windows were in the last frame drawn: a press there is theirs, before Dear ImGui has seen
    // the pointer come.
    std::vector<ImRect> windows;

    // After each frame: where its windows are.
    void noteWindows() {
        windows.clear();
        for (const ImGuiWindow* window : GImGui->Windows)
            if (window->Active && !window->Hidden) windows.push_back(window->Rect());
    }

    bool keyDown(int key) override {
        const int index = keyIndex(key);
        if (index >= 0) queue({Input::Kind::key, index, true, 0, 0});
        const bool typed = key >= 32 && key < 256 && key != OF_KEY_DEL && !ofKeyIsDown(OF_KEY_CONTROL);
        if (typed) ImGui::GetIO().AddInputCharacter(static_cast<unsigned>(key));
        return ImGui::GetIO().WantCaptureKeyboard;
    }
    bool keyUp(int key) override {
        const int index = keyIndex(key);
        if (index >= 0) queue({Input::Kind::key, index, false, 0, 0});
        return ImGui::GetIO().WantCaptureKeyboard;
    }
    bool buttonDown(int button, int x, int y) override { return this->button(button, true, x, y); }
    bool buttonUp(int button, int x, int y) override { return this->button(button, false, x, y); }
    bool pointerMoved(int x, int y) override {
        queue({Input::Kind::pointer, 0, false, static_cast<float>(x), static_cast<float>(y)});
        pointer = ImVec2(static_cast<float>(x), static_cast<float>(y));
        return wantsMouse();
    }
    bool scrolled(float dx, float dy) override {
        queue({Input::Kind::wheel, 0, false, dx, dy});
        return wantsMouse();
    }

    // Into Dear ImGui's state for the frame to come, in order: the pointer's moves, or a button's change, and the keys
    // until one would change a second time. The rest waits for the next frame, so that Dear ImGui sees a press
    // where it was made, the moves of a drag with the button held, and each press and release of a click.
    void handOver(ImGuiIO& io) {
        std::vector<int> keysChanged;
        bool moved = false, buttonChanged = false;
        std::size_t taken = 0;
        for (; taken < pending.size(); ++taken) {
            const Input& input = pending[taken];
            if (input.kind == Input::Kind::pointer) {
                if (buttonChanged) break;
                io.MousePos = ImVec2(input.x, input.y);
                moved = true;
            } else if (input.kind == Input::Kind::wheel) {
                io.MouseWheelH += input.x;
                io.MouseWheel += input.y;
            } else if (input.kind == Input::Kind::button) {
                if (moved || buttonChanged) break;
                io.MousePos = ImVec2(input.x, input.y);
                io.MouseDown[input.which] = input.down;
                buttonChanged = true;
            } else {
                if (std::find(keysChanged.begin(), keysChanged.end(), input.which) != keysChanged.end()) break;
                keysChanged.push_back(input.which);
                io.KeysDown[input.which] = input.down;
            }
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(taken));
    }

private:
    void queue(const Input& input) {
        if (pending.size() == mostPending) pending.erase(pending.begin());
        pending.push_back(input);
    }
    // Whether the pointer is the widgets': over one of their windows as the last frame drew them, or held by them (a
    // drag begun on one). Not Dear ImGui's own WantCaptureMouse, which knows only where the pointer was at its
    // last frame: a press that follows a move off a widget within a frame would go to the widgets.
    bool wantsMouse() const {
        if (heldButtons) return true;
        for (const ImRect& window : windows)
            if (window.Contains(pointer)) return true;
        return false;
    }
    bool button(int button, bool down, int x, int y) {
        pointer = ImVec2(static_cast<float>(x), static_cast<float>(y));
        if (button < 0 || button > 2) return wantsMouse();
        queue({Input::Kind::button, imguiButton(button), down, pointer.x, pointer.y});
        const unsigned bit = 1u << button;
        if (!down) {
            const bool held = heldButtons & bit;
            heldButtons &= ~bit;
            return held;
        }
        if (wantsMouse()) heldButtons |= bit;
        return heldButtons & bit;
    }

    ImVec2 pointer{-1, -1};
    unsigned heldButtons = 0;  // the buttons pressed on the widgets and not yet released
};

struct Gui {
    GuiInput input;
    ofImage font;
    ofMesh mesh{OF_PRIMITIVE_TRIANGLES};
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
    bool begun = false;
};

Gui* gui = nullptr;

// Opens the next frame of widgets, with the window's size and the input since the last.
void openFrame() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(ofWindowWidth()), static_cast<float>(ofWindowHeight()));
    const auto now = std::chrono::steady_clock::now();
    io.DeltaTime = std::max(1e-4f, std::chrono::duration<float>(now - gui->lastFrame).count());
    gui->lastFrame = now;
    io.KeyCtrl = ofKeyIsDown(OF_KEY_CONTROL);
    io.KeyShift = ofKeyIsDown(OF_KEY_SHIFT);
    io.KeyAlt = ofKeyIsDown(OF_KEY_ALT);
    io.KeySuper = ofKeyIsDown(OF_KEY_SUPER);
    gui->input.handOver(io);
    ImGui::NewFrame();
}

// Draws each of Dear ImGui's commands as a mesh of its triangles with the font's atlas, inside its clip.
void drawLists(const ImDrawData& data) {
    ofPushStyle();
    ofEnableBlending();
    ofDisableDepthTest();
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& commands = *data.CmdLists[list];
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            if (command.UserCallback) {
                if (command.UserCallback != ImDrawCallback_ResetRenderState) command.UserCallback(&commands, &command);
                continue;
            }
            const ImVec4& clip = command.ClipRect;
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            const ImVec2 scale = data.FramebufferScale;
            ofSetClip(static_cast<int>(clip.x * scale.x), static_cast<int>(clip.y * scale.y),
                      static_cast<int>((clip.z - clip.x) * scale.x), static_cast<int>((clip.w - clip.y) * scale.y));
            gui->mesh.clear();
            for (unsigned k = 0; k < command.ElemCount; ++k) {
                const ImDrawVert& vertex = commands.VtxBuffer[commands.IdxBuffer[command.IdxOffset + k]];
                gui->mesh.addVertex(ofPoint(vertex.pos.x, vertex.pos.y));
                const ImU32 c = vertex.col;
                gui->mesh.addColor(ofColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff, c >> 24));
                gui->mesh.addTexCoord(vertex.uv.x, vertex.uv.y);
            }
            gui->mesh.draw(*static_cast<const ofImage*>(command.TextureId));
        }
    }
    ofClearClip();
    ofPopStyle();
}

}  // namespace

void ofGuiSetup() {
    if (gui) return;
    gui = new Gui;
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini written into the working folder
    io.BackendPlatformName = io.BackendRendererName = "sparkfield";
    const struct {
        ImGuiKey_ imgui;
        int key;
    } keys[] = {{ImGuiKey_Tab, OF_KEY_TAB},
                {ImGuiKey_LeftArrow, OF_KEY_LEFT},
                {ImGuiKey_RightArrow, OF_KEY_RIGHT},
                {ImGuiKey_UpArrow, OF_KEY_UP},
                {ImGuiKey_DownArrow, OF_KEY_DOWN},
                {ImGuiKey_PageUp, OF_KEY_PAGE_UP},
                {ImGuiKey_PageDown, OF_KEY_PAGE_DOWN},
                {ImGuiKey_Home, OF_KEY_HOME},
                {ImGuiKey_End, OF_KEY_END},
                {ImGuiKey_Insert, OF_KEY_INSERT},
                {ImGuiKey_Delete, OF_KEY_DEL},
                {ImGuiKey_Backspace, OF_KEY_BACKSPACE},
                {ImGuiKey_Space, ' '},
                {ImGuiKey_Enter, OF_KEY_RETURN},
                {ImGuiKey_Escape, OF_KEY_ESC},
                {ImGuiKey_KeyPadEnter, OF_KEY_RETURN},
                {ImGuiKey_A, 'a'},
                {ImGuiKey_C, 'c'},
                {ImGuiKey_V, 'v'},
                {ImGuiKey_X, 'x'},
                {ImGuiKey_Y, 'y'},
                {ImGuiKey_Z, 'z'}};
    for (const auto& key : keys) io.KeyMap[key.imgui] = key.key;
    unsigned char* texels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&texels, &width, &height);
    gui->font.allocate(width, height);
    std::memcpy(gui->font.writablePixels(), texels, static_cast<std::size_t>(width) * height * 4);
    gui->font.update();
    io.Fonts->SetTexID(&gui->font);
    ofSetInputTaker(&gui->input);
    openFrame();
}

void ofGuiBegin() {
    if (!gui) {
        ofLogf(OF_ERROR, "ofGuiBegin: no widgets without ofGuiSetup first");
        return;
    }
    gui->begun = true;
}

void ofGuiEnd() {
    if (!gui || !gui->begun) {
        ofLogf(OF_ERROR, "ofGuiEnd: no ofGuiBegin before it; nothing is drawn");
        return;
    }
    gui->begun = false;
    ImGui::Render();
    gui->input.noteWindows();
    drawLists(*ImGui::GetDrawData());
    openFrame();
}

bool ofGuiWantsMouse() { return gui && ImGui::GetIO().WantCaptureMouse; }

bool ofGuiWantsKeyboard() { return gui && ImGui::GetIO().WantCaptureKeyboard; }
