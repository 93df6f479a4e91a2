// TrueType text from a real font file (DejaVu Sans), drawn into a real GL context and read back: where a glyph's
// ink lies against its baseline, measures, characters the font lacks and text that is no UTF-8, and files that are
// no fonts.
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofTrueTypeFont.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"
#include "support/TemporaryDataFolder.h"

namespace {

const std::string dejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The box around every pixel that is not black.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, pixels = 0;
};

Ink inkDrawnBy(const std::function<void()>& draw) {
    GlTest::startFrame();
    ofSetColorHex(0xffffff);
    draw();
    const auto pixels = GlTest::readPixels();
    Ink ink;
    for (int y = 0; y < GlTest::windowHeight; ++y)
        for (int x = 0; x < GlTest::windowWidth; ++x) {
            const Rgba& p = pixels[y * GlTest::windowWidth + x];
            if (p.r == 0 && p.g == 0 && p.b == 0) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            ++ink.pixels;
        }
    return ink;
}

}  // namespace

TEST_F(GlTest, AGlyphsInkStandsOnTheBaselineFromThePen) {
    ofTrueTypeFont font;
    ASSERT_TRUE(font.load(dejaVuSans, 32));
    const Ink h = inkDrawnBy([&] { font.drawString("H", 20, 60); });
    ASSERT_GT(h.pixels, 100);
    // DejaVu's H: a cap height of 0.73 em (23 pixels) up from the baseline, a small side bearing from the pen.
    EXPECT_EQ(h.bottom, 59);
    EXPECT_NEAR(h.top, 60 - 23, 1);
    EXPECT_GE(h.left, 20);
    EXPECT_LE(h.left, 24);
    EXPECT_LE(h.right, 20 + static_cast<int>(font.stringWidth("H")));
    // A descender goes below the baseline; a line feed starts a line one line height down.
    EXPECT_GT(inkDrawnBy([&] { font.drawString("p", 20, 60); }).bottom, 60);
    const Ink twoLines = inkDrawnBy([&] { font.drawString("H\nH", 20, 40); });
    EXPECT_EQ(twoLines.bottom, 39 + static_cast<int>(font.lineHeight()));
    // The current colour colours it.
    ofSetColorHex(0x00ff00);
    font.drawString("H", 120, 60);
    EXPECT_EQ(pixelAt(h.left + 100 + 1, 50), (Rgba{0, 255, 0, 255}));
}

TEST_F(GlTest, MeasuresFollowTheFontsAdvancesAndLines) {
    ofTrueTypeFont font;
    ASSERT_TRUE(font.load(dejaVuSans, 32));
    EXPECT_NEAR(font.lineHeight(), 37.0f, 1.0f);  // 1.164 em
    EXPECT_GT(font.stringWidth("H"), 20.0f);
    EXPECT_FLOAT_EQ(font.stringWidth("HH"), 2 * font.stringWidth("H"));
    EXPECT_FLOAT_EQ(font.stringWidth("H\nHHH\nH"), font.stringWidth("HHH"));
    EXPECT_EQ(font.stringWidth(""), 0.0f);
    // A byte that is no UTF-8 is U+FFFD, as is a sequence cut short.
    EXPECT_FLOAT_EQ(font.stringWidth("\xff"), font.stringWidth("\xef\xbf\xbd"));
    EXPECT_FLOAT_EQ(font.stringWidth("a\xe2\x82"), font.stringWidth("a\xef\xbf\xbd\xef\xbf\xbd"));
}

TEST_F(GlTest, ACharacterTheFontLacksDrawsItsFallbackBox) {
    ofTrueTypeFont font;
    ASSERT_TRUE(font.load(dejaVuSans, 32));
    // U+4E00 and U+4E8C are not in DejaVu Sans: both are the font's glyph 0, a box with ink and an advance.
    const Ink lacking = inkDrawnBy([&] { font.drawString("\xe4\xb8\x80", 20, 60); });
    EXPECT_GT(lacking.pixels, 20);
    EXPECT_GT(lacking.bottom - lacking.top, 15);  // a box, not the stroke of the character itself
    EXPECT_GT(font.stringWidth("\xe4\xb8\x80"), 0.0f);
    EXPECT_FLOAT_EQ(font.stringWidth("\xe4\xb8\x80"), font.stringWidth("\xe4\xba\x8c"));
}

TEST_F(GlTest, FilesThatAreNoFontsAreOneLineFalseAndAFontThatDrawsNothing) {
    const TemporaryDataFolder folder;
    std::ifstream in(dejaVuSans, std::ios::binary);
    const std::string dejaVu((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        std::string bytes;  // written to the file, except for "missing"
        int size;
        const char* line;  // after "OF_ERROR: ofTrueTypeFont: ", {} standing for the path
    };
    const Case cases[] = {
        {"missing", "", 32, "cannot open {} (No such file or directory)"},
        {"empty", "", 32, "cannot read {} as a font"},
        {"text", "I am no font at all\n", 32, "cannot read {} as a font"},
        {"truncated", dejaVu.substr(0, 200), 32, "cannot read {} as a font"},
        {"size_zero", dejaVu, 0, "a size of 0 pixels is out of range (1 to 256)"},
        {"size_too_large", dejaVu, 300, "a size of 300 pixels is out of range (1 to 256)"},
    };
    for (const Case& c : cases) {
        const std::string path = folder.directory() + "/" + c.name + ".ttf";
        if (std::string(c.name) != "missing") std::ofstream(path, std::ios::binary) << c.bytes;
        ofTrueTypeFont font;
        ASSERT_TRUE(font.load(dejaVuSans, 16));  // a bad file also empties a font that was loaded
        bool loaded = true;
        const std::string written = captureStdout([&] { loaded = font.load(path, c.size); });
        std::string line = c.line;
        if (const auto at = line.find("{}"); at != std::string::npos) line.replace(at, 2, path);
        EXPECT_FALSE(loaded) << c.name;
        EXPECT_EQ(written, "OF_ERROR: ofTrueTypeFont: " + line + "\n") << c.name;
        EXPECT_FALSE(font.isLoaded()) << c.name;
        EXPECT_EQ(font.stringWidth("H"), 0.0f) << c.name;
        EXPECT_EQ(font.lineHeight(), 0.0f) << c.name;
        EXPECT_EQ(captureStdout([&] { EXPECT_EQ(inkDrawnBy([&] { font.drawString("H", 20, 60); }).pixels, 0); }),
                  "OF_WARNING: ofTrueTypeFont::drawString: the font is not loaded (never loaded, or not read); "
                  "nothing is drawn\n")
            << c.name;
        EXPECT_EQ(captureStdout([&] { font.drawString("H", 20, 60); }), "") << c.name;  // said once
    }
}

// A bitmap font gives one bit a pixel: each glyph's pixels come out whole, fully inked or not at all.
TEST_F(GlTest, ABitmapFontDrawsItsGlyphsPixelsWhole) {
    ofTrueTypeFont font;
    ASSERT_TRUE(font.load("/usr/share/fonts/X11/misc/10x20-ISO8859-1.pcf.gz", 20));
    EXPECT_FLOAT_EQ(font.stringWidth("Hg"), 20.0f);
    const Ink ink = inkDrawnBy([&] { font.drawString("Hg", 20, 60); });
    EXPECT_GT(ink.pixels, 30);
    EXPECT_LE(ink.right - ink.left, 20);
    const auto pixels = readPixels();
    for (const Rgba& p : pixels) EXPECT_TRUE(p.r == 0 || p.r == 255) << p;
}

// Large glyphs fill the first atlas after a few dozen characters; every character drawn still shows.
TEST_F(GlTest, AtTheLargestSizesEveryPrintableCharacterHasItsInk) {
    std::string printable;
    for (char c = '!'; c <= '~'; ++c) printable += c;
    for (const int size : {200, 256}) {
        ofTrueTypeFont font;
        ASSERT_TRUE(font.load(dejaVuSans, size));
        std::string written = captureStdout([&] { inkDrawnBy([&] { font.drawString(printable, 0, 140); }); });
        EXPECT_EQ(written, "") << size;
        // At three baselines, so that some part of every glyph falls inside the window, high or low as it sits.
        for (const char c : printable)
            EXPECT_GT(inkDrawnBy([&] {
                          for (const float baseline : {40.0f, 140.0f, 240.0f})
                              font.drawString(std::string(1, c), 10, baseline);
                      }).pixels,
                      0)
                << size << " " << c;
    }
}

namespace {

// The box's pixels: from its left and top edges up to its right and bottom ones.
void expectBoxHoldsInkTightly(const ofRectangle& box, const Ink& ink) {
    EXPECT_EQ(box.getLeft(), ink.left);
    EXPECT_EQ(box.getTop(), ink.top);
    EXPECT_EQ(box.getRight(), ink.right + 1);
    EXPECT_EQ(box.getBottom(), ink.bottom + 1);
}

ofTrueTypeFont loadedFont(int size) {
    ofTrueTypeFont font;
    EXPECT_TRUE(font.load(dejaVuSans, size));
    return font;
}

}  // namespace

TEST_F(GlTest, TheBoundingBoxOfAStringHoldsItsInkExactly) {
    const ofTrueTypeFont font = loadedFont(24);
    for (const char* text : {"H", "Hxp", "gyp\nTT", "  .  "}) {
        SCOPED_TRACE(text);
        const ofRectangle box = font.getStringBoundingBox(text, 20.3f, 50);
        expectBoxHoldsInkTightly(box, inkDrawnBy([&] { font.drawString(text, 20.3f, 50); }));
    }
    EXPECT_EQ(font.getStringBoundingBox("   ", 20, 50), ofRectangle(20, 50, 0, 0));
    EXPECT_EQ(ofTrueTypeFont().getStringBoundingBox("H", 20, 50), ofRectangle(20, 50, 0, 0));
}

TEST_F(GlTest, LetterSpacingAndLineHeightMoveTheGlyphs) {
    ofTrueTypeFont font = loadedFont(24);
    const float width = font.stringWidth("HHH"), ownLineHeight = font.lineHeight();
    font.setLetterSpacing(5);
    EXPECT_FLOAT_EQ(font.stringWidth("HHH"), width + 10);  // between letters, not after the last
    const Ink spaced = inkDrawnBy([&] { font.drawString("HH", 20, 50); });
    font.setLetterSpacing(0);
    const Ink plain = inkDrawnBy([&] { font.drawString("HH", 20, 50); });
    EXPECT_EQ(spaced.right, plain.right + 5);

    font.setLineHeight(60);
    EXPECT_EQ(font.lineHeight(), 60.0f);
    EXPECT_EQ(inkDrawnBy([&] { font.drawString("H\nH", 20, 40); }).bottom, 39 + 60);
    const std::string written = captureStdout([&] {
        font.setLineHeight(-1);
        font.setLetterSpacing(NAN);
    });
    EXPECT_EQ(written,
              "OF_ERROR: ofTrueTypeFont::setLineHeight: -1 is no line height; it stays as it was\n"
              "OF_ERROR: ofTrueTypeFont::setLetterSpacing: nan is no spacing; it stays as it was\n");
    font.setLineHeight(0);
    EXPECT_EQ(font.lineHeight(), ownLineHeight);
}

TEST_F(GlTest, FontsMoveIntoContainersAndOutOfFunctions) {
    std::vector<ofTrueTypeFont> fonts;
    for (int size : {12, 24, 36}) fonts.push_back(loadedFont(size));
    ofTrueTypeFont moved = std::move(fonts[1]);
    EXPECT_FALSE(fonts[1].isLoaded());
    ASSERT_TRUE(moved.isLoaded());
    // Drawn before and after the move: the atlas and its texture went along.
    const Ink before = inkDrawnBy([&] { fonts[2].drawString("H", 20, 60); });
    fonts.erase(fonts.begin());
    const Ink after = inkDrawnBy([&] { fonts[1].drawString("H", 20, 60); });
    EXPECT_EQ(after.pixels, before.pixels);
    EXPECT_GT(inkDrawnBy([&] { moved.drawString("H", 20, 60); }).pixels, 50);
}
