// The widgets drawn into a real GL context, on either renderer: a window of widgets lands where Dear ImGui puts it,
// clipped to itself; Dear ImGui's calls outside ofGuiBegin and ofGuiEnd break nothing; the calls out of order are a
// line each.
#include <gtest/gtest.h>
#include <sparkfield/ofGui.h>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"

namespace {

TEST_F(GlTest, WidgetsDrawInTheirWindowAndCallsOutOfOrderAreOneLineEach) {
    EXPECT_EQ(captureStdout([] { ofGuiBegin(); }), "OF_ERROR: ofGuiBegin: no widgets without ofGuiSetup first\n");
    ofGuiSetup();
    ofGuiSetup();  // again: nothing more
    // Outside a frame of the program's: no harm done, and they show with the frame ofGuiEnd draws next.
    ImGui::SetNextWindowPos(ImVec2(20, 30));
    ImGui::SetNextWindowSize(ImVec2(100, 60));
    ImGui::Begin("early", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::End();
    EXPECT_EQ(captureStdout([] { ofGuiEnd(); }), "OF_ERROR: ofGuiEnd: no ofGuiBegin before it; nothing is drawn\n");
    startFrame();
    ofGuiBegin();
    ImGui::SetNextWindowPos(ImVec2(20, 30));
    ImGui::SetNextWindowSize(ImVec2(100, 60));
    ImGui::Begin("panel", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::End();
    ofGuiEnd();
    // The window's background (Dear ImGui's dark style, nearly opaque over black) inside it, black outside.
    const Rgba inside = pixelAt(70, 60), outside = pixelAt(10, 10), below = pixelAt(70, 100);
    EXPECT_GT(inside.r + inside.g + inside.b, 0) << int(inside.r) << " " << int(inside.g) << " " << int(inside.b);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);
    EXPECT_EQ(below.r + below.g + below.b, 0);
}

}  // namespace
