// The program harness itself: a program is started, found, looked at and closed.
#include <gtest/gtest.h>

#include "support/XSession.h"

TEST(ProgramHarness, StartsFindsLooksAtAndClosesAProgram) {
    ProgramRun probe(PROBE_APP, "/tmp", {"--quiet-frames"});
    ASSERT_TRUE(probe.waitForWindow());
    EXPECT_TRUE(eventually([&] { return probe.geometry().width == 640 && probe.geometry().height == 480; }));
    const WindowGeometry where = probe.geometry();
    // A fresh window is cleared to the starting grey.
    EXPECT_TRUE(eventually([&] {
        return probe.screenshot().at(where.x + where.width / 2, where.y + where.height / 2) ==
               Screenshot::Pixel{200, 200, 200};
    }));
    probe.sendCloseRequest();
    EXPECT_EQ(probe.waitForExit(), 0);
    EXPECT_EQ(probe.output(),
              "app setup\nevent setup\napp windowResized 640 480\nevent resize 640 480\napp exit\nevent exit\napp "
              "destroyed\n");
}
