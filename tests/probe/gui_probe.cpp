// A program of the widgets' tests: a panel at the window's top-left corner, its widgets at known places (a slider
// of a count, 1 to 40, at y 8 to 27 and x 8 to 208; a toggle at 8..27, 35..54; a text field at y 62..81 and x 8 to
// 208), and a bar as wide as the count times ten across the bottom, blue while the toggle is on. Writes a line for
// each change of a widget's value, "typing 1" and "typing 0" as the text field takes the keyboard and lets it go,
// a line for each press and key the program's own callbacks receive, and "shown" once its first frame has been shown.
//   gui_probe [--glfw]
#include <sparkfield/ofGui.h>
#include <sparkfield/sparkfield.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void say(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

class GuiProbe : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(30);
        ofSetBackground(0, 0, 0);
        ofGuiSetup();
    }
    void mousePressed(int x, int y, int button) override { say("pressed %d %d %d", x, y, button); }
    void keyPressed(int key) override { say("key %d", key); }
    void draw() override {
        ofSetColorRGBA(outlined ? ofColor(0, 0, 255) : ofColor(255, 255, 255));
        ofDrawRect(0, 440, count * 10.0f, 40);
        ofGuiBegin();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(300, 100));
        ImGui::Begin("probe", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
        ImGui::SetCursorPos(ImVec2(8, 8));
        ImGui::PushItemWidth(200);
        if (ImGui::SliderInt("count", &count, 1, 40)) say("count %d", count);
        ImGui::SetCursorPos(ImVec2(8, 35));
        if (ImGui::Checkbox("outlined", &outlined)) say("outlined %d", outlined ? 1 : 0);
        ImGui::SetCursorPos(ImVec2(8, 62));
        if (ImGui::InputText("caption", caption, sizeof caption)) say("caption %s", caption);
        if (ImGui::IsItemActive() != typing) say("typing %d", (typing = !typing) ? 1 : 0);
        ImGui::PopItemWidth();
        ImGui::End();
        ofGuiEnd();
        // By the second frame's end the first has been shown, from which mouse input counts.
        if (++frames == 2) say("shown");
    }

private:
    int count = 12;
    bool outlined = false;
    char caption[32] = "";
    bool typing = false;
    int frames = 0;
};

int main(int argc, char** argv) {
    ofAppGlutWindow glutWindow;
    ofAppGlfwWindow glfwWindow;
    const bool glfw = argc > 1 && !std::strcmp(argv[1], "--glfw");
    ofSetupWindow(glfw ? static_cast<ofAppBaseWindow*>(&glfwWindow) : &glutWindow, 640, 480, OF_MODE_WINDOW);
    ofStartApp(new GuiProbe);
}
