// The widgets drawn into a real GL context, on either renderer: a window of widgets lands where Dear ImGui puts it,
// clipped to itself; Dear ImGui's calls outside ofGuiBegin and ofGuiEnd break nothing; the calls out of order are a
// line each.
#include <gtest/gtest.h>
#include <sparkfield/ofGui.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"
#include "support/TemporaryDataFolder.h"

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

// A panel's parameters saved and read back; a file's lines that set nothing, or more than a range allows.
TEST(GuiPanel, SavesAndLoadsItsParametersClampedAndSaysWhatSetsNothing) {
    float size = 12.5f;
    int count = 7;
    bool outlined = true;
    ofColor colour(10, 20, 30, 40);
    ofGuiPanel panel("Parameters");
    panel.add("size", size, 0, 100).add("count", count, 1, 40).add("outlined", outlined).add("colour", colour);
    const TemporaryDataFolder folder;
    const std::string file = folder.directory() + "/data/parameters.txt";
    ASSERT_TRUE(panel.save(file));
    std::ifstream saved(file);
    std::stringstream written;
    written << saved.rdbuf();
    EXPECT_EQ(written.str(), "size: 12.5\ncount: 7\noutlined: 1\ncolour: 10 20 30 40\n");
    size = 0, count = 1, outlined = false, colour = ofColor(0, 0, 0, 0);
    ASSERT_TRUE(panel.load(file));
    EXPECT_EQ(size, 12.5f);
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(outlined);
    EXPECT_EQ(colour, ofColor(10, 20, 30, 40));

    std::ofstream(file) << "size: 1e9\ncount: -3\nspeed: 2\ncolour: 1 2\noutlined: yes\n";
    const std::string said = captureStdout([&] { EXPECT_TRUE(panel.load(file)); });
    EXPECT_EQ(size, 100.0f);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(outlined);
    EXPECT_EQ(colour, ofColor(10, 20, 30, 40));
    EXPECT_EQ(said, "OF_WARNING: ofGuiPanel: " + file + ": \"speed: 2\" sets no parameter\n" +
                        "OF_WARNING: ofGuiPanel: " + file + ": \"colour: 1 2\" sets no parameter\n" +
                        "OF_WARNING: ofGuiPanel: " + file + ": \"outlined: yes\" sets no parameter\n");
    EXPECT_EQ(captureStdout([&] { EXPECT_FALSE(panel.load(folder.directory() + "/data/none.txt")); }),
              "OF_ERROR: ofGuiPanel: " + folder.directory() +
                  "/data/none.txt cannot be read; the parameters stay as they are\n");
    EXPECT_EQ(captureStdout([&] { EXPECT_FALSE(panel.save(folder.directory() + "/no/such/folder.txt")); }),
              "OF_ERROR: ofGuiPanel: " + folder.directory() +
                  "/no/such/folder.txt cannot be written; the parameters are not saved\n");
}

}  // namespace
