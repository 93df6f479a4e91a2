// Programs written carelessly on the layer, each the kind of program that showed a fault: ways out taken from
// another thread, by a signal or from inside the exit path, a log channel set in setup, a second start, calls
// before there is a window, sizes and numbers out of range.
#include <gtest/gtest.h>

#include <csignal>

#include "support/RunningPrograms.h"

// The fixture holds no state: GetParam() is the window a test runs on, and handing it to the probe
// is what makes one set of expectations apply to each window.
class Careless : public OnEachWindow {};
RUN_ON_EACH_WINDOW(Careless);

namespace {

// Follows "OF_ERROR: " and the name of the call in the expected output, so a change of the wording
// is made here once.
const std::string noWindowYet = ": there is no window yet; call ofSetupWindow first\n";

}  // namespace

TEST_P(Careless, ALogChannelSetInSetupServesTheLinesOfExit) {
    RunningProbe probe(GetParam(), {"--log-channel"});
    probe.key("Escape");
    EXPECT_EQ(probe.waitForExit(), 0);
    // The channel's line must stand between the application's exit and the exit event: a channel
    // already gone by then would lose it. The application is deleted last, as ofShutdownHandler
    // orders it.
    EXPECT_TRUE(endsWith(probe.output(), "app exit\nchannel from exit\nevent exit\napp destroyed\n")) << probe.output();
}

TEST_P(Careless, OfExitFromAnotherThreadEndsTheProgramInOrderWithItsStatus) {
    // The fault crashed most runs, not every one.
    for (int run = 0; run < 3; ++run) {
        // Nothing is sent to this program: it has to end by itself, and the 7 given to --watchdog
        // must come back as its status.
        ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--quiet-frames", "--watchdog", "7"}));
        EXPECT_EQ(probe.waitForExit(), 7) << run;
        EXPECT_TRUE(endsWith(probe.output(), probeShutdownLines)) << run << "\n" << probe.output();
    }
}

TEST_P(Careless, OfExitInsideExitRunsThePathOnceAndWholeWithTheNewStatus) {
    RunningProbe probe(GetParam(), {"--exit-in-exit", "5"});
    probe.key("Escape");
    // Escape starts the ending with status 0; the call made inside exit replaces that with 5.
    EXPECT_EQ(probe.waitForExit(), 5);
    // The shutdown lines must follow the key event directly, so a path begun a second time, or cut
    // short, fails the comparison.
    EXPECT_TRUE(endsWith(probe.output(), "event keyDown 27\n" + probeShutdownLines)) << probe.output();
}

TEST_P(Careless, ASecondStartIsRefusedWithOneLineAndTheFirstRunsOn) {
    RunningProbe probe(GetParam(), {"--start-again"});
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
    // The whole output is compared, so a repeated refusal or a second setup would show. The "app
    // destroyed" in the middle belongs to the refused call's application; the running one goes
    // with the shutdown lines at the end.
    EXPECT_EQ(probe.output(),
              "app setup\nOF_ERROR: ofStartApp: the program runs already; this call is ignored\napp destroyed\n"
              "event setup\napp windowResized 640 480\nevent resize 640 480\n" +
                  probeShutdownLines);
}

TEST_P(Careless, EndSignalsTakeTheOrderlyPathWithTheStatusShellsReport) {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        RunningProbe probe(GetParam());
        probe.signal(number);
        // For example 143 for SIGTERM (15) and 130 for SIGINT (2).
        EXPECT_EQ(probe.waitForExit(), 128 + number) << number;
        // The status alone does not prove an orderly end, as a program killed by the signal is
        // reported with the same number.
        EXPECT_FALSE(probe.endedBySignal()) << number;
        EXPECT_TRUE(endsWith(probe.output(), "event resize 640 480\n" + probeShutdownLines)) << number << "\n"
                                                                                             << probe.output();
    }
}

TEST_P(Careless, ASecondSignalWhileTheProgramEndsEndsItAtOnce) {
    RunningProbe probe(GetParam(), {"--slow-exit"});
    probe.signal(SIGTERM);
    // The second signal may only be sent once the ending has begun; sent earlier, it could arrive
    // while the first is still waiting to be acted on.
    ASSERT_TRUE(probe.saysEventually("app exit"));
    probe.signal(SIGTERM);
    EXPECT_EQ(probe.waitForExit(), 128 + SIGTERM);
    // This time the signal itself must kill the program: the status is 143 either way, and only
    // this tells the two apart.
    EXPECT_TRUE(probe.endedBySignal());
    // The exit event comes after the application's exit, so its absence shows that the rest of the
    // path was skipped.
    EXPECT_EQ(probe.output().find("event exit"), std::string::npos) << probe.output();
}

TEST_P(Careless, AScriptedRunEndsEvenWithTheDrawListenersCleared) {
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--quiet-frames", "--clear-draw-event"}),
                     {"SPARKFIELD_EXIT_AFTER_FRAMES=3"});
    // Only the frame limit ends this program. If the counting hung on a draw listener, clearing
    // the listeners would leave it running.
    EXPECT_EQ(probe.waitForExit(), 0);
    EXPECT_TRUE(endsWith(probe.output(), probeShutdownLines)) << probe.output();
}

TEST_P(Careless, CallsBeforeTheWindowAreLoggedAndDoNothing) {
    RunningProbe probe(GetParam(), {"--before-window"});
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
    const std::string expected = "OF_ERROR: ofWindowWidth" + noWindowYet + "width 0\nOF_ERROR: ofFlipFullscreen" +
                                 noWindowYet + "OF_ERROR: ofSetTargetFrameRate" + noWindowYet + "OF_ERROR: ofDrawText" +
                                 noWindowYet + "app setup\n";
    // rfind from position 0 can match only at the very start, so this asks whether the output
    // begins with the expected lines; what follows them is left open.
    EXPECT_EQ(probe.output().rfind(expected, 0), 0u) << probe.output();
}

TEST_P(Careless, StartingWithoutAWindowEndsWithOneFatalLine) {
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--no-window"}));
    EXPECT_EQ(probe.waitForExit(), 1);
    // There is no "app setup" line: the application is deleted without ever having been set up.
    EXPECT_EQ(probe.output(),
              "OF_FATAL_ERROR: ofStartApp: there is no window to run in; call ofSetupWindow first\napp destroyed\n");
}

// One size given to --size, the error lines it must cause before setup, and the size then reported
// as "width height". Each side is judged by itself: 70000x100 logs one line and keeps its height
// of 100.
struct SizeCase {
    const char* name;
    const char* asked;
    std::string lines;
    const char* resized;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in failures
// instead of the struct's bytes.
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

// Two windows times three sizes make six tests.
class WindowSizes : public ::testing::TestWithParam<std::tuple<OnWindow, SizeCase>> {};

TEST_P(WindowSizes, OutOfRangeAreLoggedAndClampedAndTheRealSizeIsReported) {
    const auto& [window, c] = GetParam();
    ProgramRun probe(PROBE_APP, "/tmp", window.probeOptions({"--quiet-frames", "--size", c.asked}));
    ASSERT_TRUE(probe.waitForWindow());
    EXPECT_TRUE(probe.saysEventually(std::string("event resize ") + c.resized + "\n")) << probe.output();
    // The error lines come before "app setup", so the size is already clamped when the application
    // starts.
    EXPECT_EQ(probe.output().rfind(c.lines + "app setup\n", 0), 0u) << probe.output();
    // Asked from the program while it runs: the same rule.
    probe.key("z");
    // The key asks for 0 x 70000, which is clamped to 1 x 16384. A height cut to 16 bits would be
    // 4464 instead.
    EXPECT_TRUE(probe.saysEventually("event resize 1 16384\n")) << probe.output();
    EXPECT_TRUE(
        probe.saysEventually("OF_ERROR: ofReshapeWindow: a width of 0 pixels is out of range; 1 is used\n"
                             "OF_ERROR: ofReshapeWindow: a height of 70000 pixels is out of range; 16384 is "
                             "used\n"));
    // The report is the program's own word; the geometry is the window's. It is polled because a
    // window may take its new size a little later.
    EXPECT_TRUE(eventually([&] { return probe.geometry().width == 1 && probe.geometry().height == 16384; }));
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Window, WindowSizes,
    ::testing::Combine(
        ::testing::Values(glutWindow, glfwWindow),
        ::testing::Values(SizeCase{"negative", "-5x-5",
                                   "OF_ERROR: ofSetupWindow: a width of -5 pixels is out of range; 1 is used\n"
                                   "OF_ERROR: ofSetupWindow: a height of -5 pixels is out of range; 1 is used\n",
                                   "1 1"},
                          SizeCase{"zero", "0x0",
                                   "OF_ERROR: ofSetupWindow: a width of 0 pixels is out of range; 1 is used\n"
                                   "OF_ERROR: ofSetupWindow: a height of 0 pixels is out of range; 1 is used\n",
                                   "1 1"},
                          SizeCase{"beyond_sixteen_bits", "70000x100",
                                   "OF_ERROR: ofSetupWindow: a width of 70000 pixels is out of range; 16384 is used\n",
                                   "16384 100"})),
    [](const ::testing::TestParamInfo<std::tuple<OnWindow, SizeCase>>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and wants each
        // one unique, so a new case needs a name of its own that keeps to them.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST_P(Careless, AnUnknownModeIsLoggedAndTakenAsWindowMode) {
    RunningProbe probe(GetParam(), {"--mode", "7"});
    probe.key("m");
    // The mode is asked for as well as the log line, since 7 must have been replaced by 0 and not
    // merely complained about.
    ASSERT_TRUE(probe.saysEventually("mode 0"));
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
    EXPECT_EQ(
        probe.output().rfind("OF_ERROR: ofSetupWindow: 7 is no window mode; the window opens in window mode\n", 0), 0u)
        << probe.output();
}

TEST_P(Careless, NumbersThatAreNoNumbersAreRejectedOrDrawNothing) {
    RunningProbe probe(GetParam(), {"--bad-numbers", "--fps", "30"});
    // Frames must keep coming after the bad numbers; a pacing spoilt by one of them could stall
    // the loop here.
    ASSERT_TRUE(probe.framesGoBy(3));
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
    std::string expected = "app setup\nrate before target 60.0\nrate after target 30.0\n";
    // Each rejected value is followed by the rate again, still the 30.0 set through --fps: the bad
    // value may not reach the meter even for a moment.
    for (const char* rate : {"nan", "inf", "-5"})
        expected += std::string("OF_ERROR: ofSetTargetFrameRate: ") + rate +
                    " is no frame rate; the pacing stays as it was\nrate 30.0\n";
    EXPECT_EQ(probe.output().rfind(expected, 0), 0u) << probe.output();
}

TEST_P(Careless, AnEndSignalEndsAProgramBlockedInACallThatWaits) {
    RunningProbe probe(GetParam(), {"--block-in-update"});
    // Waiting for this line makes the signal arrive once the program has got as far as the
    // blocking call, and not during its start.
    ASSERT_TRUE(probe.saysEventually("blocked\n"));
    probe.signal(SIGTERM);
    EXPECT_EQ(probe.waitForExit(), 128 + SIGTERM);
    EXPECT_FALSE(probe.endedBySignal());
    // The blocked call has to return when the signal comes. Were it taken up again after the
    // handler, the program would not get back to the point where it ends.
    EXPECT_TRUE(endsWith(probe.output(), "blocked\nopen ended by a signal\n" + probeShutdownLines)) << probe.output();
}

TEST_P(Careless, AnApplicationOnTheStackIsRefusedWithOneFatalLine) {
    ProgramRun probe(PROBE_APP, "/tmp", GetParam().probeOptions({"--quiet-frames", "--app-on-stack"}));
    EXPECT_EQ(probe.waitForExit(), 1);
    // Tells the refusal's status 1 from a crash, which deleting a local variable could cause.
    EXPECT_FALSE(probe.endedBySignal());
    // No "app destroyed" here, unlike the start without a window: the runner must not delete this
    // application, and exiting the process does not unwind the stack.
    EXPECT_EQ(probe.output(),
              "OF_FATAL_ERROR: ofStartApp: the application is a local variable; the runner deletes it at the end, "
              "so create it with new\n");
}

// Drawn before the window, an image and a font say so; in the window they show their pixels, not blank quads.
TEST_P(Careless, AnImageAndAFontDrawnBeforeTheWindowShowOnceItIsThere) {
    RunningProbe probe(GetParam(), {"--draw-before-window"});
    EXPECT_EQ(probe.output().rfind("OF_ERROR: ofImage::draw: there is no window yet; call ofSetupWindow first\n"
                                   "OF_ERROR: ofTrueTypeFont::drawString: there is no window yet; call ofSetupWindow "
                                   "first\n",
                                   0),
              0u)
        << probe.output();
    // Declared outside the wait so that the picture which satisfied it is also the one the text is
    // checked in, and a failure can print the last pixel seen.
    WindowView view;
    EXPECT_TRUE(eventually([&] {
        view = probe.look();
        return view.at(120, 120) == Screenshot::Pixel{255, 0, 0};
    })) << view.at(120, 120).r;
    // The o's ring is inked, its hole is not: a glyph, not a filled box.
    EXPECT_EQ(view.at(318, 178), RunningProbe::startingGrey);
    // Counts the pure white pixels in one row of 40 columns, so blended edge pixels are left out.
    // A blank quad gives 0; at least 5 are needed.
    int inked = 0;
    for (int x = 300; x < 340; ++x) inked += view.at(x, 178) == Screenshot::Pixel{255, 255, 255};
    EXPECT_GT(inked, 4);
}

// A target begun and never ended: the frame's end ends it, so that the window goes on showing the frames (the square
// reaches its place of the 20th frame) instead of freezing on the first, and says so once.
TEST_P(Careless, ATargetLeftOpenIsEndedWithEachFrameAndTheWindowGoesOn) {
    RunningProbe probe(GetParam(), {"--target-left-open"});
    // Polled because the square needs some frames to get there; a window stuck on its first frame
    // never turns white at this point.
    EXPECT_TRUE(eventually([&] { return probe.look().at(415, 15) == Screenshot::Pixel{255, 255, 255}; }));
    const std::string line =
        "OF_ERROR: ofFbo: 1 target was still open at the end of the frame (a begin without its "
        "end); ended there, and in later frames without a line\n";
    ASSERT_TRUE(probe.framesGoBy(2));  // the probe answers, which writes out its lines so far
    const std::string output = probe.output();
    EXPECT_NE(output.find(line), std::string::npos) << output;
    // The first and the last occurrence are the same, so the line stands there once although
    // several frames have ended. The check before is needed, as two failed searches would be equal
    // too.
    EXPECT_EQ(output.find(line), output.rfind(line)) << output;
}
