// A program's own functions may have the names of the layer's internal ones: the layer keeps those in its
// namespace or its units, so this program links although it defines them and pulls in the units that use them.
#include <gtest/gtest.h>
#include <sparkfield/utils/ofElapsedTime.h>
#include <sparkfield/window/ofAppGlutWindow.h>

#include <cstdint>

void keyDownCallback(unsigned char, int, int) {}
void keyUpCallback(unsigned char, int, int) {}
void mouseButtonCallback(int, int, int, int) {}
void mouseMotionCallback(int, int) {}
void passiveMotionCallback(int, int) {}
std::uint32_t platformMillis() { return 42; }

TEST(Names, AProgramsOwnFunctionsDoNotClashWithTheLayers) {
    ofAppGlutWindow window;
    // The layer's clock is its own, not this program's function of the same name.
    ofResetElapsedTime();
    EXPECT_LT(ofElapsedMillis(), 1000);
    EXPECT_EQ(platformMillis(), 42u);
}
