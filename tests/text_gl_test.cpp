// Bitmap text: the built-in font against freeglut's own 8x13 face, and the layout of lines and bytes.
#include <GL/freeglut.h>
#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofBitmapFont.h>
#include <sparkfield/graphics/ofBitmapText.h>
#include <sparkfield/graphics/ofGlyphPath.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>
#include <sparkfield/graphics/ofScreen.h>
#include <sparkfield/graphics/ofScreenSetup.h>

#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "support/GlTestWindow.h"

namespace {

// The pixels that a text leaves, drawn in white on black.
std::vector<Rgba> pixelsOf(const std::function<void()>& draw) {
    GlTest::startFrame();
    // Set before draw runs, so a test that wants another colour sets it inside draw.
    ofSetColorHex(0xffffff);
    draw();
    return GlTest::readPixels();
}

// Glyphs placed one by one with their baseline origin at window pixel (x, y).
std::function<void()> glyphsAt(std::vector<std::tuple<int, float, float>> glyphs) {
    return [glyphs] {
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        // A glyph row is a single byte. At GL's default alignment of 4, GL would step four bytes
        // from row to row and read past the glyph's own data.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (const auto& [code, x, y] : glyphs) {
            glRasterPos2f(x, y);
            ofDrawGlyph(code);
        }
        glPopClientAttrib();
    };
}

// Drawing a bitmap moves the raster position on by the glyph's advance, so after a text this is
// where its next glyph would start.
float rasterX() {
    GLfloat position[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
    return position[0];
}

float rasterRowFromTop() {
    GLfloat position[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
    // GL counts window rows from the bottom, the text functions from the top: in a window 150
    // high, a raster y of 106 is row 44.
    return static_cast<float>(ofWindowHeight()) - position[1];
}

}  // namespace

TEST_F(GlTest, FontTableKeepsItsLayout) {
    // Byte 0 is the width, and the 14 rows follow from the bottom up with the highest bit
    // leftmost. So the A begins with three empty rows below the baseline, then its legs (0x42),
    // its bar (0x7E) and, near the end, its tip (0x18).
    const unsigned char capitalA[15] = {8, 0, 0, 0, 0x42, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x42, 0x24, 0x18, 0, 0};
    const unsigned char smallG[15] = {8, 0, 0x3C, 0x42, 0x3C, 0x40, 0x38, 0x44, 0x44, 0x3A, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(ofBitmapGlyphs['A'], capitalA, 15), 0);
    EXPECT_EQ(std::memcmp(ofBitmapGlyphs['g'], smallG, 15), 0);
    for (int code = 0; code < 256; ++code) {
        EXPECT_EQ(ofBitmapGlyphs[code][0], 8) << code;
        EXPECT_EQ(ofBitmapGlyphs[code][1], 0) << "bottom row of " << code;
        // The check works both ways: these codes must have no ink, and the remaining ones, 0 to 31
        // included, must have some.
        const bool blank = code == ' ' || (code >= 127 && code <= 159) || code == 160;  // 160: no-break space
        bool empty = true;
        for (int row = 1; row < 15; ++row) empty = empty && ofBitmapGlyphs[code][row] == 0;
        EXPECT_EQ(empty, blank) << code;
    }
}

TEST_F(GlTest, EveryGlyphMatchesFreeglutsOwn8By13Face) {
    if (GlWindow::overGlfw()) GTEST_SKIP() << "freeglut draws its face into GLUT's window only";
    for (int code = 1; code < 256; ++code) {
        const auto ours = pixelsOf(glyphsAt({{code, 20, 30}}));
        const auto freeglut = pixelsOf([code] {
            glRasterPos2f(20, 30);
            glutBitmapCharacter(GLUT_BITMAP_8_BY_13, code);
        });
        // ASSERT ends the test at the first glyph that differs, so one mismatch does not print two
        // whole frames for each further code.
        ASSERT_EQ(ours, freeglut) << "glyph " << code;
    }
}

TEST_F(GlTest, TextLaysOutGlyphsAndLines) {
    SKIP_WITHOUT_FIXED_STAGES();
    // Each glyph advances 8 pixels, and a line starts the truncated multiple of 13.6 further down:
    // C at 30 + 13 = 43, and the B after an empty line at 30 + 27 = 57. Control bytes and bytes
    // from 128 up neither draw nor advance, while 127 has a blank glyph that does, so its B stands
    // at 36. The literals are split because a hex escape would take the following B as another
    // digit.
    const struct {
        const char* name;
        std::string text;
        std::vector<std::tuple<int, float, float>> glyphs;
    } cases[] = {
        {"A, B, line feed, C", "AB\nC", {{'A', 20, 30}, {'B', 28, 30}, {'C', 20, 43}}},
        {"a tab is skipped", "A\tB", {{'A', 20, 30}, {'B', 28, 30}}},
        {"a carriage return is skipped", "A\rB", {{'A', 20, 30}, {'B', 28, 30}}},
        {"UTF-8 bytes are skipped",
         "A\xC3\xA9"
         "B",
         {{'A', 20, 30}, {'B', 28, 30}}},
        {"byte 127 advances",
         "A\x7F"
         "B",
         {{'A', 20, 30}, {'B', 36, 30}}},
        {"an empty line", "A\n\nB", {{'A', 20, 30}, {'B', 20, 57}}},
    };
    for (const auto& c : cases) {
        const auto text = pixelsOf([&] { ofDrawText(c.text, 20, 30); });
        ASSERT_EQ(text, pixelsOf(glyphsAt(c.glyphs))) << c.name;
    }
}

TEST_F(GlTest, LinesStartAtTruncatedMultiplesOf13Point6) {
    SKIP_WITHOUT_FIXED_STAGES();
    // The offset is summed first and truncated afterwards: three lines are 40.8, so 40, and ten
    // are 136, where adding up truncated steps would give 130.
    const float expected[] = {13, 27, 40, 54, 68, 81, 95, 108, 122, 136};
    for (int lines = 1; lines <= 10; ++lines) {
        // Line feeds alone draw nothing but leave the raster position at the start of the next
        // line. From baseline 0 its row is the offset itself.
        ofDrawText(std::string(static_cast<std::size_t>(lines), '\n'), 5, 0);
        EXPECT_EQ(rasterRowFromTop(), expected[lines - 1]) << lines << " line feeds";
        EXPECT_EQ(rasterX(), 5);
    }
}

TEST_F(GlTest, TheInstructionLineIs280PixelsWide) {
    SKIP_WITHOUT_FIXED_STAGES();
    // The text ends at 290, beyond the usual window of 200, and glyphs past the right edge are not
    // issued, so the raster position would stop early. In 400 pixels it runs to the end: 10 + 35
    // characters * 8 = 290.
    window().resizeWindow(400, 150);
    startFrame();
    ofDrawText("Press/drag mouse to spawn particles", 10, 20);
    EXPECT_EQ(rasterX(), 290);
    // An empty text still places the raster position at its start.
    ofDrawText("", 33, 44);
    EXPECT_EQ(rasterX(), 33);
    EXPECT_EQ(rasterRowFromTop(), 44);
}

TEST_F(GlTest, TextMovesWithTheTransform) {
    // The translation adds to the text's own position: (0 + 30, 20 + 40) is (30, 60), for the
    // second line as well as the first.
    const auto moved = pixelsOf([] {
        ofPushTransform();
        ofTranslateBy(30, 40, 0);
        ofDrawText("Hi\nthere", 0, 20);
        ofPopTransform();
    });
    EXPECT_EQ(moved, pixelsOf([] { ofDrawText("Hi\nthere", 30, 60); }));
}

TEST_F(GlTest, TextAndImagesRestoreThePixelStore) {
    ofImage image;
    ASSERT_TRUE(image.allocate(3, 3));
    const std::pair<const char*, std::function<void()>> draws[] = {
        {"text", [] { ofDrawText("abc", 10, 20); }},
        {"an image's first draw", [&] { image.draw(0, 0); }},
    };
    for (const auto& [what, draw] : draws) {
        // Set anew for each draw. Row length, skipped rows and bit order differ from their
        // defaults of 0, so a draw that resets them instead of restoring them is noticed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 7);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 2);
        // A core profile has no bit order: bitmaps are OpenGL 1.1's.
        if (!programmable()) glPixelStorei(GL_UNPACK_LSB_FIRST, 1);
        draw();
        GLint alignment, rowLength, skipRows, lsbFirst;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
        glGetIntegerv(GL_UNPACK_SKIP_ROWS, &skipRows);
        // Preset to the expected value, so the last check holds on a core profile, where the state
        // cannot be queried.
        lsbFirst = 1;
        if (!programmable()) glGetIntegerv(GL_UNPACK_LSB_FIRST, &lsbFirst);
        // Back to GL's defaults before the checks, so these values do not reach the next pixel
        // transfer, whatever the checks find.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        if (!programmable()) glPixelStorei(GL_UNPACK_LSB_FIRST, 0);
        EXPECT_EQ(alignment, 4) << what;
        EXPECT_EQ(rowLength, 7) << what;
        EXPECT_EQ(skipRows, 2) << what;
        EXPECT_EQ(lsbFirst, 1) << what;
    }
}

TEST_F(GlTest, TextIsDrawnInTheCurrentColour) {
    const auto pixels = pixelsOf([] {
        ofSetColorHex(0x0080ff);
        ofDrawText("|", 20, 30);
    });
    int coloured = 0;
    for (const Rgba& pixel : pixels) {
        // The background is opaque black and a bitmap has no soft edges, so a pixel is either
        // background or exactly the colour: 0x0080ff is 0, 128, 255.
        if (pixel == Rgba{0, 0, 0, 255}) continue;
        EXPECT_EQ(pixel, (Rgba{0, 128, 255, 255}));
        ++coloured;
    }
    // Without this count a frame with nothing drawn would pass.
    EXPECT_GT(coloured, 0);
}

TEST_F(GlTest, GlyphsThatCannotShowAreNotIssuedAndChangeNoPixel) {
    SKIP_WITHOUT_FIXED_STAGES();
    // Each case puts part of the text out of sight. With the first baseline at -5, for example,
    // the next two lie at -5 + 13 = 8 and -5 + 27 = 22, so skipping the first line must not shift
    // or lose the others.
    const struct {
        const char* name;
        std::string text;
        float x, y;
    } cases[] = {
        {"a line far wider than the window", std::string(100000, 'W') + "\nnext", 20, 30},
        {"a line that starts past the right edge", "right\nleft", 199, 30},
        {"a first line above the window", "above\nbelow\nlower", 20, -5},
        {"lines below the window", "seen\n" + std::string(40, '\n') + "unseen", 20, 140},
    };
    for (const auto& c : cases) {
        const auto issued = pixelsOf([&] { ofDrawText(c.text, c.x, c.y); });
        // Every glyph issued, exactly as the text's layout places it.
        const auto everyGlyph = pixelsOf([&] {
            glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            float lineOffset = 0;
            glRasterPos2f(c.x, c.y);
            for (const char byte : c.text) {
                if (byte == '\n') {
                    // Summed as a float and truncated only where it is used, as the layout does;
                    // truncating here would drift from the second line on.
                    lineOffset += 13.6f;
                    glRasterPos2f(c.x, c.y + static_cast<int>(lineOffset));
                } else if (static_cast<signed char>(byte) > 31) {
                    // Seen as signed, bytes from 128 up are negative and fall out together with
                    // the control bytes, while 127 stays in.
                    ofDrawGlyph(byte);
                }
            }
            glPopClientAttrib();
        });
        ASSERT_EQ(issued, everyGlyph) << c.name;
    }
    // The skipped glyphs are not issued: the raster position stops just past the right edge.
    ofDrawText(std::string(1000, 'W'), 20, 30);
    // The 23rd W starts at 20 + 22 * 8 = 196, still inside the window of 200, and ends at 204. The
    // 24th would start there, outside, so it is not issued.
    EXPECT_EQ(rasterX(), 20 + 8 * 23);
}

namespace {

// The window's pixels from column `left` and row `top` on, as a block `width` x `height`.
std::vector<Rgba> block(const std::vector<Rgba>& pixels, int left, int top, int width, int height) {
    // Expects a full frame of rows 200 pixels wide, and a block that lies wholly within it.
    std::vector<Rgba> part;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) part.push_back(pixels[static_cast<std::size_t>(y) * 200 + x]);
    return part;
}

}  // namespace

TEST_F(GlTest, TheVisiblePartOfALineShowsWhereverItStarts) {
    const std::string text = "gjpqy ABCDEFGHIJKLMNOPQRSTUVWXYZ\ngjpqy second line";
    // Drawn 40 pixels further right and 12 further down, the same text starts inside the window, where GL places
    // it by itself: the reference for the part that shows when it starts outside.
    const auto inside = pixelsOf([&] { ofDrawText(text, 20, 10); });
    // dx and dy lead from the case's start to the reference's: -20 + 40 = 20 and -2 + 12 = 10.
    // Starting at -20, the third glyph covers columns -4 to 3, so the cut runs through the middle
    // of a glyph.
    const struct {
        const char* name;
        float x, y;
        int dx, dy;
    } cases[] = {
        {"left of the window", -20, 10, 40, 0},
        {"above the window", 20, -2, 0, 12},
        {"left of and above the window", -20, -2, 40, 12},
    };
    for (const auto& c : cases) {
        const auto outside = pixelsOf([&] { ofDrawText(text, c.x, c.y); });
        // Only the area both frames share is compared. For the case on the left that is 160x150
        // pixels, from column 0 of the shifted frame and from column 40 of the reference.
        EXPECT_EQ(block(outside, 0, 0, 200 - c.dx, 150 - c.dy), block(inside, c.dx, c.dy, 200 - c.dx, 150 - c.dy))
            << c.name;
    }
}

namespace {

// Draws with the left half of the window as the viewport, with window-pixel coordinates in it.
void inLeftHalfViewport(const std::function<void()>& draw) {
    glViewport(0, 0, 100, 150);
    // Given the viewport's own size, so one unit remains one pixel and the glyphs land where they
    // do in the full window.
    sparkfield::ofSetUpPixelDrawing(100, 150);
    draw();
    glViewport(0, 0, 200, 150);
}

}  // namespace

TEST_F(GlTest, TextIsCutAtTheWindowNotAtANarrowerViewport) {
    // 24 glyphs from 5 end at 5 + 192 = 197: well past the viewport's edge at 100, yet inside the
    // window. Cutting at the viewport would lose the right half.
    const auto text = std::string(24, 'W');
    const auto whole = pixelsOf([&] { ofDrawText(text, 5, 20); });
    const auto inNarrowViewport = pixelsOf([&] { inLeftHalfViewport([&] { ofDrawText(text, 5, 20); }); });
    EXPECT_EQ(inNarrowViewport, whole);
}

// The glyph atlas (the path for OpenGL without bitmaps) leaves exactly the pixels the bitmaps leave, wherever and
// however the text is drawn.
TEST_F(GlTest, TheGlyphAtlasLeavesTheBitmapsPixels) {
    using sparkfield::ofGlyphPath;
    // Holds codes 32 to 255, which the first case splits into lines of 24 characters. The last
    // line takes 104 and up, but bytes from 128 on are skipped, so it too shows 24 glyphs and ends
    // at 3 + 192 = 195, inside the window.
    std::string everyGlyph;
    for (int code = 32; code < 256; ++code) everyGlyph += static_cast<char>(code);
    const struct {
        const char* name;
        std::function<void(ofGlyphPath)> draw;
    } cases[] = {
        {"every printable glyph, several lines",
         [&](ofGlyphPath path) {
             sparkfield::ofDrawTextBy(path,
                                      everyGlyph.substr(0, 24) + "\n" + everyGlyph.substr(24, 24) + "\n" +
                                          everyGlyph.substr(48, 24) + "\n" + everyGlyph.substr(72),
                                      3, 15);
         }},
        {"at fractions of a pixel",
         [](ofGlyphPath path) { sparkfield::ofDrawTextBy(path, "gjpqy Wq\n|_|", 10.5f, 20.7f); }},
        {"moved by the transform",
         [](ofGlyphPath path) {
             ofPushTransform();
             ofTranslateBy(30.25f, 40.5f, 0);
             sparkfield::ofDrawTextBy(path, "Hi\nthere", 0, 20);
             ofPopTransform();
         }},
        {"starting left of and above the window",
         [](ofGlyphPath path) { sparkfield::ofDrawTextBy(path, "gjpqy ABCDEFGHIJKLMNOPQRSTUVWXYZ\nsecond", -20, -2); }},
        {"past the right edge",
         [](ofGlyphPath path) { sparkfield::ofDrawTextBy(path, std::string(40, 'M'), 150, 50); }},
        {"in a narrower viewport",
         [](ofGlyphPath path) {
             inLeftHalfViewport([path] { sparkfield::ofDrawTextBy(path, std::string(24, 'W'), 5, 20); });
         }},
        {"blended in a translucent colour",
         [](ofGlyphPath path) {
             ofEnableBlending();
             // Translucent, so a path that covered a pixel twice or only partly would leave
             // another colour than its counterpart. Blending goes off again within the case,
             // because the next frame is drawn with the same GL state.
             ofSetColorRGBA(255, 128, 0, 128);
             sparkfield::ofDrawTextBy(path, "blend #@", 20, 100);
             ofDisableBlending();
         }},
    };
    for (const auto& c : cases) {
        const auto byBitmaps = pixelsOf([&] { c.draw(ofGlyphPath::bitmaps); });
        const auto byAtlas = pixelsOf([&] { c.draw(ofGlyphPath::atlas); });
        EXPECT_EQ(byAtlas, byBitmaps) << c.name;
        // Two empty frames would be equal as well, so the result must also differ from a frame
        // without text.
        EXPECT_NE(byAtlas, pixelsOf([] {})) << c.name << ": nothing drawn";
    }
}

TEST_F(GlTest, TheBoundingBoxHoldsTheGlyphCellsOfEveryLine) {
    struct Case {
        const char* text;
        ofRectangle box;
    };
    // A cell is 8 wide and 14 high and starts 11 rows above the baseline: "Hg" on baseline 50
    // gives top 39 and size 16x14. Leading empty lines move the box without stretching it: the x
    // after two line feeds has baseline 50 + 27 = 77, hence top 66. A text without glyphs gives an
    // empty box at its start.
    const Case cases[] = {
        {"Hg", ofRectangle(20, 39, 16, 14)},
        {"Wide line\nab", ofRectangle(20, 39, 72, 27)},  // the second baseline 13 lower
        {"\tab\r", ofRectangle(20, 39, 16, 14)},         // bytes that draw nothing take no room
        {"\n\nx", ofRectangle(20, 66, 8, 14)},
        {"", ofRectangle(20, 50, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ofRectangle box = ofTextBoundingBox(c.text, 20, 50);
        EXPECT_EQ(box, c.box);
        const std::vector<Rgba> pixels = pixelsOf([&] { ofDrawText(c.text, 20, 50); });
        for (int y = 0; y < windowHeight; ++y)
            for (int x = 0; x < windowWidth; ++x) {
                const bool lit = pixels[y * windowWidth + x].r != 0;
                // This goes one way: ink must lie in the box, but the box may hold unlit pixels,
                // as cells have empty borders. Testing the pixel's centre avoids the question
                // whether an edge belongs to the box: column 35 is tested at 35.5, within 20 to
                // 36.
                ASSERT_TRUE(!lit || box.inside(x + 0.5f, y + 0.5f)) << x << ", " << y;
            }
    }
}
