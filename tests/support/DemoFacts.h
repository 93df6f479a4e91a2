#pragma once
// What the demo shows and writes, as its program tests look for it.
#include <gtest/gtest.h>
#include <sparkfield/graphics/ofBitmapFont.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "support/XSession.h"

namespace demo {

constexpr int windowWidth = 1280;
constexpr int windowHeight = 720;

// The message box of a readme with two lines (three entries with the empty last one) in the 1280x720 window: its
// line loop runs through (306, 320), (964, 320), (964, 390) and (306, 390), and the rasteriser lights row 320 from
// column 305 to 963, column 963 down to row 390, row 390 back to column 306 and column 305 from row 389 up.
constexpr int boxLeft = 305;
constexpr int boxRight = 963;
constexpr int boxTop = 320;
constexpr int boxBottom = 390;
// The box is centred: in a 1920x1080 full screen its left side lies at column 625.
constexpr int fullScreenBoxLeft = 625;

// A particle is gone at the latest 61 frames after its birth: a little over two seconds at 30 frames per second,
// much longer on a busy machine. Waits for the particles end when the demo shows none; this only bounds the wait.
constexpr auto particlesGoneWithin = std::chrono::seconds(120);

// The one line the demo writes on every run.
const std::string warningLine = "WARNING: this program may have an unresolved memory leak!\n";

using Pixel = Screenshot::Pixel;
constexpr Pixel white{255, 255, 255}, black{0, 0, 0}, statusColour{255, 0, 128}, instructionColour{0, 128, 255};

// The particle count the demo's status line shows ("Particles: N" at (10, 30) in the status colour, drawn over the
// particles), read from the glyphs' pixels; -1 where no frame shows the line.
inline int shownParticleCount(const WindowView& view) {
    constexpr int lineLeft = 10;
    constexpr int digitsLeft = lineLeft + 8 * 11;  // after "Particles: "
    // Rows 1 to 12 of a glyph cell, counted up from the cell's bottom row at `bottom`, hold every ink of the
    // letters and digits read here and none of the FPS line above.
    const auto cellShows = [&](char code, int left, int bottom) {
        const unsigned char* glyph = ofBitmapGlyphs[static_cast<unsigned char>(code)];
        for (int row = 1; row <= 12; ++row)
            for (int column = 0; column < 8; ++column) {
                const bool ink = glyph[1 + row] & (0x80 >> column);
                if (ink != (view.at(left + column, bottom - row) == statusColour)) return false;
            }
        return true;
    };
    for (int bottom = 25; bottom <= 40; ++bottom) {
        if (!cellShows('P', lineLeft, bottom) || !cellShows(':', lineLeft + 8 * 9, bottom)) continue;
        int count = -1;
        for (int left = digitsLeft; left < digitsLeft + 8 * 7; left += 8) {
            char digit = '0';
            while (digit <= '9' && !cellShows(digit, left, bottom)) ++digit;
            if (digit > '9') break;
            count = (count < 0 ? 0 : count * 10) + (digit - '0');
        }
        return count;
    }
    return -1;
}

// Waits for a frame that shows no particle (the demo's starting ones, or those a held button sprayed) and returns
// it; the wait is for frames, however long they take.
inline WindowView lookOnceParticlesAreGone(const ProgramRun& program) {
    WindowView view;
    eventually(
        [&] {
            view = program.look();
            return shownParticleCount(view) == 0;
        },
        particlesGoneWithin);
    return view;
}

// The box's frame of a two-line readme: every corner lit but the bottom-left one.
inline bool boxShown(const WindowView& view) {
    for (int x = boxLeft; x <= boxRight; ++x)
        if (!(view.at(x, boxTop) == white)) return false;
    for (int x = boxLeft + 1; x <= boxRight; ++x)
        if (!(view.at(x, boxBottom) == white)) return false;
    for (int y = boxTop; y <= boxBottom; ++y)
        if (!(view.at(boxRight, y) == white) || (y < boxBottom && !(view.at(boxLeft, y) == white))) return false;
    return true;
}

// Whether a particle (or anything white) lies within reach of a point.
inline bool whiteNear(const WindowView& view, int cx, int cy, int reach) {
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (view.at(x, y) == white) return true;
    return false;
}

// The left-most column that a glyph of the font sets.
inline int firstInkColumn(char code) {
    int first = 8;
    for (int row = 1; row < 15; ++row)
        for (int column = 0; column < 8; ++column)
            if (ofBitmapGlyphs[static_cast<unsigned char>(code)][row] & (0x80 >> column))
                first = std::min(first, column);
    return first;
}

// The left-most window column holding the colour within rows [top, bottom).
inline int leftmostColumnOf(const WindowView& view, const Pixel& colour, int top, int bottom, int width) {
    for (int x = 0; x < width; ++x)
        for (int y = top; y < bottom; ++y)
            if (view.at(x, y) == colour) return x;
    return -1;
}

// The demo's frame with a two-line readme once its particles are gone: the box's frame and nothing beside it, inside
// it the lines "a" and "b" in white on the nearly opaque fill and the hint in grey, the status and the instruction at
// their places.
inline void expectTheFramedMessageTheStatusAndTheInstruction(const WindowView& view) {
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
}

}  // namespace demo
