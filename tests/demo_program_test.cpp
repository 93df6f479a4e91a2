// The demo as a user meets it: bin/sparkfield on the test display, driven with xdotool, looked at through
// screenshots, its standard output and exit status compared exactly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/RunningPrograms.h"
#include "support/TemporaryDataFolder.h"

using namespace demo;

class Demo : public OnEachWindow {};
RUN_ON_EACH_WINDOW(Demo);

TEST_P(Demo, ShowsTheFramedMessageTheStatusAndTheInstruction) {
    TemporaryDataFolder folder("a\nb");
    RunningDemo demo(GetParam(), folder.directory());
    const WindowView view = lookOnceParticlesAreGone(demo);
    ASSERT_EQ(shownParticleCount(view), 0);

    EXPECT_TRUE(boxShown(view));
    EXPECT_EQ(view.at(boxLeft - 1, boxTop), black);
    EXPECT_EQ(view.at(boxRight + 1, boxBottom), black);
    EXPECT_EQ(view.at(boxLeft, boxBottom), black);
    EXPECT_EQ(view.at(boxLeft, boxBottom + 1), black);
    EXPECT_EQ(view.at(boxLeft, boxTop - 1), black);
    // Inside the box: the lines "a" and "b" in white on the nearly opaque fill, the hint in grey.
    int whiteText = 0, greyText = 0;
    for (int y = boxTop + 1; y < boxBottom; ++y)
        for (int x = boxLeft + 1; x < boxRight; ++x) {
            const Pixel p = view.at(x, y);
            if (p == white)
                ++whiteText;
            else if (p == Pixel{170, 170, 170})
                ++greyText;
            else
                ASSERT_EQ(p, black) << x << ", " << y;
        }
    EXPECT_GT(whiteText, 10);
    EXPECT_GT(greyText, 100);

    EXPECT_EQ(leftmostColumnOf(view, statusColour, 5, 32, 200), 10 + firstInkColumn('F'));
    EXPECT_EQ(leftmostColumnOf(view, instructionColour, 5, 22, 1280), 990 + firstInkColumn('P'));

    demo.key("Escape");
    EXPECT_EQ(demo.waitForExit(), 0);
    EXPECT_EQ(demo.output(), warningLine);
}

TEST_P(Demo, RunsFromBinWithItsOwnReadmeAndIgnoresTheCommandLine) {
    RunningDemo demo(GetParam(), SPARKFIELD_BIN_DIR, {"-geometry", "100x100+5+5", "-display", "nowhere:0", "--help"});
    const WindowView view = lookOnceParticlesAreGone(demo);
    // The box of bin/data/readme.txt frames its 13 entries (12 lines and the empty last one): y 260 to 450.
    for (int x = boxLeft; x <= boxRight; ++x) ASSERT_EQ(view.at(x, 260), white) << x;
    demo.sendCloseRequest();
    EXPECT_EQ(demo.waitForExit(), 0);
    EXPECT_EQ(demo.output(), warningLine);
}
