// The widgets as a user meets them, on each desktop window: the gui probe's slider dragged, its toggle clicked and
// text typed into its field, with real X input; what lands on a widget reaches neither the program's callbacks nor
// its events, what lands on the canvas does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RunningPrograms.h"

using namespace demo;

namespace {

class GuiProbeRun : public ::testing::TestWithParam<std::vector<std::string>> {
protected:
    // Whether the probe has written `line` (a whole line), within the time a busy machine may take.
    bool says(const std::string& line) {
        return eventually([&] { return ("\n" + probe.output()).find("\n" + line + "\n") != std::string::npos; },
                          std::chrono::seconds(30));
    }
    void SetUp() override {
        ASSERT_TRUE(probe.waitForWindowOfSize(640, 480, std::chrono::seconds(30)));
        ASSERT_TRUE(says("shown")) << probe.output();
    }
    // Presses the left button at (x, y), moves it through the points given, and releases it at the last.
    void drag(int x, int y, const std::vector<std::pair<int, int>>& through) {
        probe.moveMouse(x, y);
        probe.mouseDown(1);
        for (const auto& [px, py] : through) probe.moveMouse(px, py);
        probe.mouseUp(1);
    }
    void click(int x, int y) { drag(x, y, {}); }

    ProgramRun probe{GUI_PROBE, "/tmp", GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Window, GuiProbeRun,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--glfw"}),
                         [](const ::testing::TestParamInfo<std::vector<std::string>>& info) {
                             return std::string(info.param.empty() ? "Glut" : "Glfw");
                         });

TEST_P(GuiProbeRun, ASliderDraggedChangesItsValueAndTheDrawing) {
    const Pixel white{255, 255, 255}, black{0, 0, 0};
    EXPECT_TRUE(eventually([&] { return probe.look().at(115, 460) == white; }));  // 12 x 10 pixels wide
    drag(100, 17, {{200, 17}, {400, 17}});
    EXPECT_TRUE(says("count 40")) << probe.output();
    EXPECT_TRUE(eventually([&] { return probe.look().at(395, 460) == white; }));
    drag(100, 17, {{0, 17}});
    EXPECT_TRUE(says("count 1")) << probe.output();
    EXPECT_TRUE(eventually([&] { return probe.look().at(115, 460) == black; }));
    EXPECT_EQ(probe.output().find("pressed"), std::string::npos) << probe.output();
}

TEST_P(GuiProbeRun, AToggleClickedAndTextTypedReachTheWidgetsAndNotTheProgram) {
    click(17, 44);
    EXPECT_TRUE(says("outlined 1")) << probe.output();
    EXPECT_TRUE(eventually([&] { return probe.look().at(60, 460) == Pixel{0, 0, 255}; }));
    // The field has the keyboard from the frame that follows the click.
    click(100, 71);
    ASSERT_TRUE(says("typing 1")) << probe.output();
    probe.key("h");
    EXPECT_TRUE(says("caption h")) << probe.output();
    probe.key("i");
    EXPECT_TRUE(says("caption hi")) << probe.output();
    // A click on the canvas is the program's, and so are the keys once the field has lost the keyboard.
    click(400, 300);
    EXPECT_TRUE(says("pressed 400 300 0")) << probe.output();
    ASSERT_TRUE(says("typing 0")) << probe.output();
    probe.key("k");
    EXPECT_TRUE(says("key 107")) << probe.output();
    const std::string output = probe.output();
    EXPECT_EQ(output.find("key 104"), std::string::npos) << output;
    EXPECT_EQ(output.find("key 105"), std::string::npos) << output;
    EXPECT_EQ(output.find("pressed 17 44"), std::string::npos) << output;
    EXPECT_EQ(output.find("pressed 100 71"), std::string::npos) << output;
}

}  // namespace
