// What the widgets cost a frame in a real GL context (Mesa's software renderer on the virtual display): a panel of
// 20 parameters (sliders, toggles, colours) made and drawn through the layer (ofGuiBegin, ofGuiEnd), against the
// same panel in a Dear ImGui context of its own drawn by Dear ImGui's own backend for the same OpenGL (OpenGL 2's
// under the layer's OpenGL 1.1 renderer, OpenGL 3's under the programmable one), the frames interleaved, each
// ending with glFinish.
#include <GL/glew.h>
#include <backends/imgui_impl_opengl2.h>
#include <backends/imgui_impl_opengl3.h>
#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/ofGui.h>

#include <cstdio>
#include <string>

#include "FrameComparison.h"
#include "support/GlWindow.h"

namespace {

struct Parameters {
    float reals[5] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    int counts[5] = {1, 5, 10, 20, 40};
    bool toggles[5] = {true, false, true, false, true};
    float colours[5][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}};

    void panel() {
        ImGui::SetNextWindowPos(ImVec2(10, 10));
        ImGui::Begin("Parameters", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
        for (int k = 0; k < 5; ++k) {
            const std::string n = std::to_string(k);
            ImGui::SliderFloat(("real " + n).c_str(), &reals[k], 0, 1);
            ImGui::SliderInt(("count " + n).c_str(), &counts[k], 0, 100);
            ImGui::Checkbox(("toggle " + n).c_str(), &toggles[k]);
            ImGui::ColorEdit3(("colour " + n).c_str(), colours[k]);
        }
        ImGui::End();
    }
};

}  // namespace

int main() {
    GlWindow window;
    ofSetupWindow(&window, bench::width, bench::height, OF_MODE_WINDOW);
    if (glewInit() != GLEW_OK) return 1;
    ofGuiSetup();
    ImGuiContext* layers = ImGui::GetCurrentContext();
    ImGuiContext* bare = ImGui::CreateContext();
    ImGui::SetCurrentContext(bare);
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().DisplaySize = ImVec2(bench::width, bench::height);
    const bool programmable = ofGetRenderer() == OF_RENDERER_PROGRAMMABLE;
    programmable ? ImGui_ImplOpenGL3_Init("#version 330") : ImGui_ImplOpenGL2_Init();
    ImGui::SetCurrentContext(layers);
    Parameters mine, theirs;

    std::printf(
        "A panel of 20 parameters (sliders, toggles, colours) made and drawn each frame, through the layer's %s "
        "renderer against Dear ImGui's own OpenGL %d backend drawing the same lists, median of interleaved frames\n\n",
        programmable ? "programmable" : "OpenGL 1.1", programmable ? 3 : 2);
    std::printf("| drawn | widgets | frames | layer ms/frame | baseline ms/frame | layer / baseline |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    bench::compareRow(
        "a panel of parameters", 20,
        [&] {
            ofGuiBegin();
            mine.panel();
            ofGuiEnd();
        },
        [&] {
            ImGui::SetCurrentContext(bare);
            programmable ? ImGui_ImplOpenGL3_NewFrame() : ImGui_ImplOpenGL2_NewFrame();
            ImGui::GetIO().DeltaTime = 1.0f / 60;
            ImGui::NewFrame();
            theirs.panel();
            ImGui::Render();
            programmable ? ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData())
                         : ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
            ImGui::SetCurrentContext(layers);
        },
        200);
    ImGui::SetCurrentContext(bare);
    programmable ? ImGui_ImplOpenGL3_Shutdown() : ImGui_ImplOpenGL2_Shutdown();
    ImGui::DestroyContext(bare);
    return 0;
}
