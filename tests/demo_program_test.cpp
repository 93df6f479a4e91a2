// The demo as a user meets it: bin/sparkfield on the test display, driven with xdotool, looked at through
// screenshots, its standard output and exit status compared exactly.
#include <gtest/gtest.h>
#include <sparkfield/graphics/ofBitmapFont.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "support/TemporaryDataFolder.h"
#include "support/XSession.h"

namespace {

const std::string warningLine = "WARNING: this program may have an unresolved memory leak!\n";
using Pixel = Screenshot::Pixel;
const Pixel white{255, 255, 255}, black{0, 0, 0}, statusColour{255, 0, 128}, instructionColour{0, 128, 255};

// A particle is gone at the latest 61 frames after its birth: a little over two seconds at 30 frames per second.
constexpr auto startingParticlesGone = std::chrono::milliseconds(2600);

// The demo started in a working directory of its own whose data/readme.txt holds the given text.
class Demo : public ProgramRun {
public:
    explicit Demo(const std::string& workingDirectory, const std::vector<std::string>& arguments = {})
        : ProgramRun(SPARKFIELD_EXECUTABLE, workingDirectory, arguments) {
        EXPECT_TRUE(waitForWindow());
        EXPECT_TRUE(eventually([&] { return geometry().width == 1280 && geometry().height == 720; }));
    }
    // A screenshot read in the window's own pixel coordinates.
    struct View {
        Screenshot shot;
        WindowGeometry where;
        Pixel at(int x, int y) const { return shot.at(where.x + x, where.y + y); }
    };
    View look() const { return {screenshot(), geometry()}; }
};

// The left-most column that a glyph of the font sets.
int firstInkColumn(char code) {
    int first = 8;
    for (int row = 1; row < 15; ++row)
        for (int column = 0; column < 8; ++column)
            if (ofBitmapGlyphs[static_cast<unsigned char>(code)][row] & (0x80 >> column))
                first = std::min(first, column);
    return first;
}

// The left-most window column holding the colour within rows [top, bottom).
int leftmostColumnOf(const Demo::View& view, const Pixel& colour, int top, int bottom, int width) {
    for (int x = 0; x < width; ++x)
        for (int y = top; y < bottom; ++y)
            if (view.at(x, y) == colour) return x;
    return -1;
}

// For three message entries in a 1280x720 window the box's line loop runs through (306, 320), (964, 320),
// (964, 390) and (306, 390). The rasteriser lights row 320 from column 305 to 963, column 963 down to row 390,
// row 390 back to column 306 and column 305 from row 389 up: every corner but the bottom-left one.
bool frameShown(const Demo::View& view) {
    for (int x = 305; x <= 963; ++x)
        if (!(view.at(x, 320) == white)) return false;
    for (int x = 306; x <= 963; ++x)
        if (!(view.at(x, 390) == white)) return false;
    for (int y = 320; y <= 390; ++y)
        if (!(view.at(963, y) == white) || (y < 390 && !(view.at(305, y) == white))) return false;
    return true;
}

bool whiteNear(const Demo::View& view, int cx, int cy, int reach) {
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (view.at(x, y) == white) return true;
    return false;
}

}  // namespace

TEST(Demo, ShowsTheFramedMessageTheStatusAndTheInstruction) {
    TemporaryDataFolder folder("a\nb");
    Demo demo(folder.directory());
    std::this_thread::sleep_for(startingParticlesGone);
    const Demo::View view = demo.look();

    EXPECT_TRUE(frameShown(view));
    EXPECT_EQ(view.at(304, 320), black);
    EXPECT_EQ(view.at(964, 390), black);
    EXPECT_EQ(view.at(305, 390), black);
    EXPECT_EQ(view.at(305, 391), black);
    EXPECT_EQ(view.at(305, 319), black);
    // Inside the box: the lines "a" and "b" in white on the nearly opaque fill, the hint in grey.
    int whiteText = 0, greyText = 0;
    for (int y = 321; y < 390; ++y)
        for (int x = 306; x < 963; ++x) {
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

TEST(Demo, FKeepsTheMessageAndSwitchesFullScreenAndAnyOtherKeyHidesIt) {
    TemporaryDataFolder folder("a\nb");
    Demo demo(folder.directory());
    const WindowGeometry before = demo.geometry();
    demo.key("f");
    EXPECT_TRUE(eventually([&] {
        const WindowGeometry g = demo.geometry();
        return g.x == 0 && g.y == 0 && g.width == 1920 && g.height == 1080;
    }));
    // The instruction follows the right edge; the box stays, centred in the larger window.
    EXPECT_TRUE(eventually([&] {
        const Demo::View view = demo.look();
        return leftmostColumnOf(view, instructionColour, 5, 22, 1920) == 1630 + firstInkColumn('P') &&
               view.at(625, 500) == white && view.at(1283, 500) == white;
    }));
    demo.key("f");
    EXPECT_TRUE(eventually([&] {
        const WindowGeometry g = demo.geometry();
        return g.x == before.x && g.y == before.y && g.width == 1280 && g.height == 720;
    }));
    std::this_thread::sleep_for(startingParticlesGone);
    EXPECT_TRUE(frameShown(demo.look()));
    demo.key("x");
    EXPECT_TRUE(eventually([&] {
        const Demo::View view = demo.look();
        int black = 0;
        for (int x = 305; x <= 963; ++x) black += view.at(x, 320) == Pixel{0, 0, 0};
        return black > 600;
    }));
    demo.key("Escape");
    EXPECT_EQ(demo.waitForExit(), 0);
}

TEST(Demo, AHeldButtonSpraysParticlesAtThePointer) {
    TemporaryDataFolder folder("");
    Demo demo(folder.directory());
    demo.key("x");
    std::this_thread::sleep_for(startingParticlesGone);
    EXPECT_FALSE(whiteNear(demo.look(), 1000, 600, 40));
    demo.moveMouse(1000, 600);
    demo.mouseDown(1);
    EXPECT_TRUE(eventually([&] { return whiteNear(demo.look(), 1000, 600, 15); }));
    demo.moveMouse(200, 600);
    EXPECT_TRUE(eventually([&] { return whiteNear(demo.look(), 200, 600, 15); }));
    demo.mouseUp(1);
    std::this_thread::sleep_for(startingParticlesGone);
    EXPECT_FALSE(whiteNear(demo.look(), 200, 600, 40));
    demo.sendCloseRequest();
    EXPECT_EQ(demo.waitForExit(), 0);
    EXPECT_EQ(demo.output(), warningLine);
}

TEST(Demo, RunsFromBinWithItsOwnReadmeAndIgnoresTheCommandLine) {
    Demo demo(SPARKFIELD_BIN_DIR, {"-geometry", "100x100+5+5", "-display", "nowhere:0", "--help"});
    std::this_thread::sleep_for(startingParticlesGone);
    const Demo::View view = demo.look();
    // The box of bin/data/readme.txt frames its 13 entries (12 lines and the empty last one): y 260 to 450.
    for (int x = 305; x <= 963; ++x) ASSERT_EQ(view.at(x, 260), white) << x;
    demo.sendCloseRequest();
    EXPECT_EQ(demo.waitForExit(), 0);
    EXPECT_EQ(demo.output(), warningLine);
}
