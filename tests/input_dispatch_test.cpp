// The input rules both windows share, fed the sequences a window reports and compared with what the application
// is told: the first-frame gate, wheel steps, side buttons, modifiers alone, a release's code, drags and a missed
// release.
#include <gtest/gtest.h>
#include <sparkfield/core/ofBaseApp.h>
#include <sparkfield/core/ofKeys.h>
#include <sparkfield/core/ofRunnerAccess.h>
#include <sparkfield/window/ofInputDispatch.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class RecordingApp : public ofBaseApp {
public:
    std::string seen;
    void keyPressed(int key) override { seen += "down " + std::to_string(key) + ";"; }
    void keyReleased(int key) override { seen += "up " + std::to_string(key) + ";"; }
    void mouseMoved(int x, int y) override { seen += "move " + at(x, y) + ";"; }
    void mouseDragged(int x, int y, int button) override {
        seen += "drag " + at(x, y) + " " + std::to_string(button) + ";";
    }
    void mousePressed(int x, int y, int button) override {
        seen += "press " + at(x, y) + " " + std::to_string(button) + ";";
    }
    void mouseReleasedAt(int x, int y, int button) override {
        seen += "release " + at(x, y) + " " + std::to_string(button) + ";";
    }

private:
    static std::string at(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

struct Sequence {
    const char* name;
    std::function<void(sparkfield::ofInputDispatch&)> report;
    const char* told;
};

void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

class InputRules : public ::testing::TestWithParam<Sequence> {
protected:
    void SetUp() override { sparkfield::ofSetRunningApp(&app); }
    void TearDown() override { sparkfield::ofSetRunningApp(nullptr); }
    RecordingApp app;
};

}  // namespace

TEST_P(InputRules, TellTheApplicationWhatTheRulesSay) {
    sparkfield::ofInputDispatch input;
    GetParam().report(input);
    EXPECT_EQ(app.seen, GetParam().told);
}

constexpr int shiftAlone = OF_KEY_SPECIAL + 0x70;

INSTANTIATE_TEST_SUITE_P(Sequences, InputRules,
                         ::testing::Values(Sequence{"mouse_before_the_first_frame_is_dropped",
                                                    [](auto& in) {
                                                        in.buttonDown(0, 1, 2);
                                                        in.pointerMoved(3, 4);
                                                        in.frameShown();
                                                        in.buttonUp(0, 5, 6);
                                                    },
                                                    "release 5,6 0;"},
                                           Sequence{"wheel_steps_are_no_buttons",
                                                    [](auto& in) {
                                                        in.frameShown();
                                                        for (int step = 3; step <= 6; ++step) {
                                                            in.buttonDown(step, 1, 1);
                                                            in.buttonUp(step, 1, 1);
                                                        }
                                                        in.pointerMoved(2, 2);
                                                    },
                                                    "move 2,2;"},
                                           Sequence{"side_buttons_pass_and_drag",
                                                    [](auto& in) {
                                                        in.frameShown();
                                                        in.buttonDown(7, 1, 1);
                                                        in.pointerMoved(2, 2);
                                                        in.buttonUp(7, 3, 3);
                                                        in.pointerMoved(4, 4);
                                                    },
                                                    "press 1,1 7;drag 2,2 7;release 3,3 7;move 4,4;"},
                                           Sequence{"modifiers_alone_are_no_keys",
                                                    [](auto& in) {
                                                        in.keyDown(shiftAlone, shiftAlone);
                                                        in.keyDown('A', 38);
                                                        in.keyUp(shiftAlone, shiftAlone);
                                                        in.keyUp('a', 38);
                                                    },
                                                    "down 65;up 65;"},
                                           Sequence{"a_release_the_toolkit_cannot_name_takes_its_press_or_nothing",
                                                    [](auto& in) {
                                                        in.keyDown(OF_KEY_LEFT, 263);
                                                        in.keyUp(-1, 263);
                                                        in.keyUp(-1, 40);
                                                    },
                                                    "down 356;up 356;"},
                                           Sequence{"a_missed_release_is_made_up_once_the_pointer_says_so",
                                                    [](auto& in) {
                                                        in.frameShown();
                                                        in.buttonDown(0, 1, 1);
                                                        in.buttonDown(2, 1, 1);
                                                        in.buttonsHeldNow(0b100, 9, 9);
                                                        in.pointerMoved(5, 5);
                                                    },
                                                    "press 1,1 0;press 1,1 2;release 9,9 0;drag 5,5 0;"}),
                         [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });
