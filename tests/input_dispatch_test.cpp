// The input rules both windows share, fed the sequences a window reports and compared with what the application
// is told, and what it finds held: the first-frame gate, wheel steps, side buttons, modifiers alone, a release's
// code, drags, letting go.
#include <gtest/gtest.h>
#include <sparkfield/core/ofBaseApp.h>
#include <sparkfield/core/ofInputTaker.h>
#include <sparkfield/core/ofKeys.h>
#include <sparkfield/window/ofInputDispatch.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes each callback it gets as a short text ending in a semicolon, so one string comparison
// checks the order, the arguments and that nothing extra was told.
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
    // The callback carries no position, so this reads mouseX and mouseY of the base class; the
    // expected text holds only if they are up to date when the scroll is told. The casts drop
    // fractions, which whole wheel steps do not have.
    void mouseScrolled(float dx, float dy) override {
        seen += "scroll " + std::to_string(static_cast<int>(dx)) + " " + std::to_string(static_cast<int>(dy)) + " at " +
                at(mouseX, mouseY) + ";";
    }

private:
    static std::string at(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

// One row of the table: report plays the window's part on a fresh dispatcher, and told is the
// whole transcript the application must end up with.
struct Sequence {
    const char* name;
    std::function<void(sparkfield::ofInputDispatch&)> report;
    const char* told;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Sequence. Without it a failure would print the parameter as raw bytes.
void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

// GoogleTest builds a new fixture for each parameter, so app.seen starts empty in each sequence.
class InputRules : public ::testing::TestWithParam<Sequence> {
protected:
    RecordingApp app;
};

}  // namespace

TEST_P(InputRules, TellTheApplicationWhatTheRulesSay) {
    sparkfield::ofInputDispatch input;
    // The application has to be attached before the sequence runs, or the transcript would miss
    // its events.
    input.deliverTo(&app);
    GetParam().report(input);
    EXPECT_EQ(app.seen, GetParam().told);
}

constexpr int shiftAlone = OF_KEY_SHIFT;

// The name of each row becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, InputRules,
    ::testing::Values(Sequence{"mouse_before_the_first_frame_is_dropped",
                               [](auto& in) {
                                   // The press and the move come before frameShown and leave no
                                   // trace; the release after it is told even though its press was
                                   // not.
                                   in.buttonDown(0, 1, 2);
                                   in.pointerMoved(3, 4);
                                   in.frameShown();
                                   in.buttonUp(0, 5, 6);
                               },
                               "release 5,6 0;"},
                      Sequence{"wheel_steps_are_scrolls_and_no_buttons",
                               [](auto& in) {
                                   in.frameShown();
                                   // Steps 3, 4, 5 and 6 give (0, 1), (0, -1), (1, 0) and (-1, 0).
                                   // Their buttonUp calls add nothing, and the last move is no
                                   // drag, so no step counts as a held button.
                                   for (int step = 3; step <= 6; ++step) {
                                       in.buttonDown(step, 1, 1);
                                       in.buttonUp(step, 1, 1);
                                   }
                                   in.pointerMoved(2, 2);
                               },
                               "scroll 0 1 at 1,1;scroll 0 -1 at 1,1;scroll 1 0 at 1,1;scroll -1 0 at 1,1;move 2,2;"},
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
                                   // Shift is let go first, so the key pressed as 'A' (65) is
                                   // released as 'a' (97). The shared second argument, 38, pairs
                                   // the two, and the application hears 65 both times.
                                   in.keyDown('A', 38);
                                   in.keyUp(shiftAlone, shiftAlone);
                                   in.keyUp('a', 38);
                               },
                               "down 65;up 65;"},
                      Sequence{"a_release_the_toolkit_cannot_name_takes_its_press_or_nothing",
                               [](auto& in) {
                                   in.keyDown(OF_KEY_LEFT, 263);
                                   // The code is -1, so 263 is looked up and gives the 356 of its
                                   // press. Nothing was pressed under 40, so the next release is
                                   // not told.
                                   in.keyUp(-1, 263);
                                   in.keyUp(-1, 40);
                               },
                               "down 356;up 356;"},
                      Sequence{"letting_go_releases_every_key_and_button_held",
                               [](auto& in) {
                                   in.frameShown();
                                   in.keyDown('A', 38);
                                   in.keyDown(shiftAlone, shiftAlone);
                                   in.buttonDown(0, 1, 1);
                                   in.pointerMoved(4, 4);
                                   // The key goes up first, then the button at the last pointer
                                   // position, 4,4; the held shift stays silent. The late releases
                                   // below must not be told twice, and the final move is no longer
                                   // a drag.
                                   in.letGo();
                                   in.keyUp('a', 38);  // the real releases, after all
                                   in.buttonUp(0, 5, 5);
                                   in.pointerMoved(5, 5);
                               },
                               "down 65;press 1,1 0;drag 4,4 0;up 65;release 4,4 0;move 5,5;"}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

TEST(InputState, FollowsTheRulesAndTheModifiersOnEitherSide) {
    // No application is attached here: what is held is tracked without one.
    sparkfield::ofInputDispatch in;
    in.buttonDown(0, 1, 1);  // before the first frame: dropped
    EXPECT_FALSE(in.mouseButtonIsDown(0));
    in.frameShown();
    in.buttonDown(8, 1, 1);
    in.buttonDown(4, 1, 1);  // a wheel step
    EXPECT_TRUE(in.mouseButtonIsDown(8));
    EXPECT_FALSE(in.mouseButtonIsDown(4));
    in.keyDown(OF_KEY_RIGHT_SHIFT, OF_KEY_RIGHT_SHIFT);
    in.keyDown(OF_KEY_RIGHT_SUPER, OF_KEY_RIGHT_SUPER);
    in.keyDown('A', 38);
    // The right-hand key answers for the general code as well as its own.
    EXPECT_TRUE(in.keyIsDown(OF_KEY_SHIFT));
    EXPECT_TRUE(in.keyIsDown(OF_KEY_RIGHT_SHIFT));
    EXPECT_TRUE(in.keyIsDown(OF_KEY_SUPER));
    EXPECT_FALSE(in.keyIsDown(OF_KEY_CONTROL));
    // A key is held under the code it was pressed with, so 'A' does not answer for 'a'.
    EXPECT_TRUE(in.keyIsDown('A'));
    EXPECT_FALSE(in.keyIsDown('a'));
    in.keyUp(OF_KEY_RIGHT_SHIFT, OF_KEY_RIGHT_SHIFT);
    in.keyUp('a', 38);  // released as a, pressed as A
    EXPECT_FALSE(in.keyIsDown(OF_KEY_SHIFT));
    EXPECT_FALSE(in.keyIsDown('A'));
    in.letGo();
    EXPECT_FALSE(in.mouseButtonIsDown(8));
}

TEST(InputState, NoCodeOutsideTheKeyRangeIsHeld) {
    sparkfield::ofInputDispatch in;
    in.frameShown();
    for (const int code : {-1, -2, 512, 1 << 30, -(1 << 30)}) EXPECT_FALSE(in.keyIsDown(code)) << code;
    in.keyDown('x', 53);
    in.letGo();  // a key let go of is marked apart from the keys that are up
    // Asked again after letGo, because a mark kept for a key let go of must not match a negative
    // code. int{'x'} keeps the list to one type, which its deduction needs.
    for (const int code : {-1, -2, int{'x'}}) EXPECT_FALSE(in.keyIsDown(code)) << code;
}

namespace {

// A taker that takes what lies left of x = 100, and any key but 'a', and says what it saw.
class LeftTaker : public ofInputTaker {
public:
    std::string seen;
    bool keyDown(int key) override { return seen += "key " + std::to_string(key) + ";", key != 'a'; }
    bool keyUp(int key) override { return seen += "key up " + std::to_string(key) + ";", true; }
    bool buttonDown(int, int x, int) override { return seen += "button;", x < 100; }
    bool buttonUp(int, int, int) override { return seen += "button up;", true; }
    bool pointerMoved(int x, int) override { return x < 100; }
    bool scrolled(float, float) override { return true; }
};

}  // namespace

// What a taker takes reaches neither the application nor its events, and a press the application had keeps its
// release, whatever the taker says of it; the taker sees every release.
TEST(InputTaker, TakesWhatItSaysAndLeavesTheApplicationItsReleases) {
    RecordingApp app;
    LeftTaker taker;
    sparkfield::ofInputDispatch input;
    input.deliverTo(&app);
    input.frameShown();
    ofSetInputTaker(&taker);
    input.buttonDown(0, 50, 10);  // on the widget: the taker's, and so is its release
    input.pointerMoved(60, 10);
    input.pointerMoved(150, 10);  // dragged off it: still not the application's
    input.buttonUp(0, 150, 10);
    input.buttonDown(0, 150, 20);  // on the canvas: the application's, and its drag over the widget too
    input.pointerMoved(50, 20);
    input.buttonUp(0, 50, 20);
    input.pointerMoved(40, 20);  // over the widget, no button: the taker's
    input.scrolled(40, 20, 0, 1);
    input.keyDown('b', 11);
    input.keyUp('b', 11);
    input.keyDown('a', 38);  // left to the application, its release too
    input.keyUp('a', 38);
    EXPECT_FALSE(input.keyIsDown('b'));
    ofSetInputTaker(nullptr);
    EXPECT_EQ(app.seen, "move 150,10;press 150,20 0;drag 50,20 0;release 50,20 0;down 97;up 97;");
    EXPECT_EQ(taker.seen, "button;button up;button;button up;key 98;key up 98;key 97;key up 97;");
    EXPECT_EQ(ofGetInputTaker(), nullptr);
}
