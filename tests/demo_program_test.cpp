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

    expectTheFramedMessageTheStatusAndTheInstruction(view);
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
