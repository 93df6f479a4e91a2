// Images and saved frames, read back from a real GL context: exact pixels through PNG and back, tint, stretching,
// the screen saved as it is, and files that are no images.
#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofBitmapText.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>
#include <sparkfield/graphics/ofTrueTypeFont.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"
#include "support/TemporaryDataFolder.h"

namespace {

const Rgba black{0, 0, 0, 255};

// Four coloured pixels side by side in the top row of a 4 x 2 patch at (10, 20), white below them.
void drawPatch() {
    const int colours[] = {0xff0000, 0x00ff00, 0x0000ff, 0x808040};
    for (int k = 0; k < 4; ++k) {
        ofSetColorHex(colours[k]);
        ofDrawRect(10.0f + k, 20, 1, 1);
    }
    ofSetColorHex(0xffffff);
    ofDrawRect(10, 21, 4, 1);
}

// The window's pixels in a rectangle, row by row.
std::vector<Rgba> windowPixels(int left, int top, int width, int height) {
    std::vector<Rgba> pixels;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) pixels.push_back(GlTest::pixelAt(x, y));
    return pixels;
}

std::vector<Rgba> imagePixels(const ofImage& image) {
    std::vector<Rgba> pixels;
    const auto& rgba = image.pixels();
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        pixels.push_back({rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]});
    return pixels;
}

}  // namespace

TEST_F(GlTest, AnImageGoesThroughPngAndBackAndDrawsItsExactPixels) {
    ofFillShapes();
    drawPatch();
    ofImage grabbed;
    grabbed.grabScreen(10, 20, 4, 2);
    ASSERT_EQ(grabbed.width(), 4);
    ASSERT_EQ(grabbed.height(), 2);
    const std::vector<Rgba> patch = windowPixels(10, 20, 4, 2);
    EXPECT_EQ(imagePixels(grabbed), patch);

    const TemporaryDataFolder folder;
    const std::string path = folder.directory() + "/patch.png";
    ASSERT_TRUE(grabbed.save(path));
    ofImage loaded;
    ASSERT_TRUE(loaded.load(path));
    EXPECT_EQ(imagePixels(loaded), patch);

    // Drawn at its own size, white: the same pixels where it is drawn, and nothing around them.
    startFrame();
    ofSetColorHex(0xffffff);
    loaded.draw(50, 60);
    EXPECT_EQ(windowPixels(50, 60, 4, 2), patch);
    EXPECT_EQ(pixelAt(49, 60), black);
    EXPECT_EQ(pixelAt(54, 61), black);
    EXPECT_EQ(pixelAt(50, 62), black);

    // Tinted: each channel times the current colour's.
    startFrame();
    ofSetColorHex(0x808080);
    loaded.draw(50, 60);
    const Rgba tinted = pixelAt(50, 61);  // white below the patch
    EXPECT_NEAR(tinted.r, 128, 1);
    EXPECT_NEAR(tinted.g, 128, 1);
    EXPECT_NEAR(tinted.b, 128, 1);

    // Stretched to twice its size, each pixel covers two by two.
    startFrame();
    ofSetColorHex(0xffffff);
    loaded.draw(50, 60, 8, 4);
    EXPECT_EQ(pixelAt(50, 60), patch[0]);
    EXPECT_EQ(pixelAt(57, 63), patch[7]);
    EXPECT_EQ(pixelAt(58, 60), black);
}

// Texturing stays on after an image for speed; whatever the layer draws untextured next must not be tinted by the
// image's texture (a black image would turn it black).
TEST_F(GlTest, ShapesAndTextDrawnAfterAnImageKeepTheirColour) {
    ofImage black;
    black.grabScreen(0, 0, 2, 2);
    ofFillShapes();
    const std::vector<std::function<void()>> untextured = {
        [] { ofDrawRect(100, 100, 10, 10); },
        [] { ofDrawCircle(105, 105, 5); },
        [] { ofDrawLine(100, 105, 110, 105); },
        [] { ofDrawText("#", 100, 110); },
    };
    for (std::size_t k = 0; k < untextured.size(); ++k) {
        startFrame();
        ofSetColorHex(0xffffff);
        black.draw(20, 20, 10, 10);
        ofSetColorHex(0x40c080);
        untextured[k]();
        const std::vector<Rgba> shown = readPixels();
        EXPECT_TRUE(std::count(shown.begin(), shown.end(), Rgba{0x40, 0xc0, 0x80, 255}) > 0) << "drawing " << k;
    }
}

TEST_F(GlTest, TheSavedScreenIsWhatTheWindowShowsOpaque) {
    ofFillShapes();
    drawPatch();
    ofEnableBlending();
    ofSetColorRGBA(0, 0, 255, 128);
    ofDrawRect(100, 100, 30, 20);
    ofDisableBlending();
    const TemporaryDataFolder folder;
    const std::string path = folder.directory() + "/screen.png";
    ASSERT_TRUE(ofSaveScreen(path));
    ofImage saved;
    ASSERT_TRUE(saved.load(path));
    ASSERT_EQ(saved.width(), windowWidth);
    ASSERT_EQ(saved.height(), windowHeight);
    std::vector<Rgba> shown = windowPixels(0, 0, windowWidth, windowHeight);
    for (Rgba& pixel : shown) pixel.a = 255;
    EXPECT_EQ(imagePixels(saved), shown);
}

namespace {

// Runs `write` with the process's files limited to `bytes` (a full disk, as the writer meets it: EFBIG instead of
// ENOSPC, the signal that would end the process ignored).
void withFileSizeLimit(rlim_t bytes, const std::function<void()>& write) {
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
}

struct FailedSave {
    const char* name;
    std::string path;
    std::function<void(const std::function<void()>&)> around;  // how the saving runs
    const char* reason;
};

}  // namespace

// Each save is one line and false, and leaves no file that looks like an image behind.
TEST_F(GlTest, ASaveThatCannotBeWrittenWhollyIsOneLineFalseAndNoFile) {
    const TemporaryDataFolder folder;
    ofFillShapes();
    for (int k = 0; k < 64; ++k) {
        ofSetColorHex(0x10203 * (k * 37 % 251));  // pixels that compress badly
        ofDrawRect(static_cast<float>(k), 0, 1, 64);
    }
    ofImage image;
    image.grabScreen(0, 0, 64, 64);
    const auto plainly = [](const std::function<void()>& save) { save(); };
    const FailedSave cases[] = {
        {"no_folder", "/nonexistent/folder/a.png", plainly, "No such file or directory"},
        {"full_device", "/dev/full", plainly, "No space left on device"},
        {"pipe_without_a_reader", folder.directory() + "/pipe",
         [&](const std::function<void()>& save) {
             mkfifo((folder.directory() + "/pipe").c_str(), 0600);
             save();
         },
         "No such device or address"},
        {"full_disk", folder.directory() + "/a.png",
         [](const std::function<void()>& save) { withFileSizeLimit(100, save); }, "File too large"},
    };
    for (const FailedSave& c : cases) {
        bool saved = true, screenSaved = true;
        const std::string written = captureStdout([&] {
            c.around([&] {
                saved = image.save(c.path);
                screenSaved = ofSaveScreen(c.path);
            });
        });
        EXPECT_FALSE(saved) << c.name;
        EXPECT_FALSE(screenSaved) << c.name;
        EXPECT_EQ(written, "OF_ERROR: ofImage: cannot write " + c.path + " (" + c.reason + ")\n" +
                               "OF_ERROR: ofSaveScreen: cannot write " + c.path + " (" + c.reason + ")\n")
            << c.name;
        EXPECT_FALSE(std::filesystem::is_regular_file(c.path)) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

    const ofImage empty;
    bool saved = true;
    const std::string path = folder.directory() + "/empty.png";
    EXPECT_EQ(captureStdout([&] { saved = empty.save(path); }),
              "OF_ERROR: ofImage: the image is empty; nothing is written to " + path + "\n");
    EXPECT_FALSE(saved);
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A rectangle reaching past any side of the window, however far, gives the part inside it.
TEST_F(GlTest, GrabbingTheScreenTakesThePartInsideTheWindowWhateverTheNumbers) {
    struct Grab {
        int x, y, width, height, expectedWidth, expectedHeight;
    };
    const Grab cases[] = {
        {10, 10, INT_MAX, INT_MAX, windowWidth - 10, windowHeight - 10},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
        {-10, -10, INT_MAX, INT_MAX, windowWidth, windowHeight},
        {10, 10, INT_MIN, INT_MIN, 0, 0},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0},
        {-5, -5, 10, 10, 5, 5},
    };
    for (const Grab& c : cases) {
        ofImage image;
        image.grabScreen(c.x, c.y, c.width, c.height);
        EXPECT_EQ(image.width(), c.expectedWidth) << c.x << " " << c.y << " " << c.width << " " << c.height;
        EXPECT_EQ(image.height(), c.expectedHeight) << c.x << " " << c.y << " " << c.width << " " << c.height;
        EXPECT_EQ(image.pixels().size(), static_cast<std::size_t>(c.expectedWidth) * c.expectedHeight * 4);
    }
}

namespace {

// A PNG's signature and header chunk claiming a size (its checksum left at zero, which decoders need not check).
std::string pngClaiming(unsigned width, unsigned height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const unsigned side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xff);
    bytes += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    return bytes;
}

struct BadFile {
    const char* name;
    std::function<std::string(const std::string& goodPng)> bytes;  // null: no file at all
    const char* line;  // after "OF_ERROR: ofImage: ", {} standing for the path
};

}  // namespace

TEST_F(GlTest, FilesThatAreNoImagesAreOneLineFalseAndAnEmptyImageThatDrawsNothing) {
    const TemporaryDataFolder folder;
    ofFillShapes();
    drawPatch();
    ofImage patch;
    patch.grabScreen(10, 20, 4, 2);
    const std::string goodPath = folder.directory() + "/good.png";
    ASSERT_TRUE(patch.save(goodPath));
    std::ifstream in(goodPath, std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    const BadFile cases[] = {
        {"missing", nullptr, "cannot open {} (No such file or directory)"},
        {"empty", [](const std::string&) { return std::string(); },
         "{} is no PNG or JPEG image, or one too broken or too large to read"},
        {"text", [](const std::string&) { return std::string("hello, I am not an image\n"); },
         "{} is no PNG or JPEG image, or one too broken or too large to read"},
        {"truncated", [](const std::string& png) { return png.substr(0, png.size() / 2); }, "cannot read {}"},
        // More than the decoder ever allocates for, and wider than an image may be.
        {"huge", [](const std::string&) { return pngClaiming(100000, 100000); },
         "{} is no PNG or JPEG image, or one too broken or too large to read"},
        {"too_wide", [](const std::string&) { return pngClaiming(20000, 100); },
         "{} is 20000 x 100 pixels, larger than 16384 on a side"},
    };
    for (const BadFile& c : cases) {
        const std::string path = folder.directory() + "/" + c.name;
        if (c.bytes) std::ofstream(path, std::ios::binary) << c.bytes(good);
        ofImage image;
        ASSERT_TRUE(image.load(goodPath));  // a bad file also empties an image that held one
        bool loaded = true;
        const std::string written = captureStdout([&] { loaded = image.load(path); });
        EXPECT_FALSE(loaded) << c.name;
        std::string line = c.line;
        line.replace(line.find("{}"), 2, path);
        EXPECT_EQ(written.rfind("OF_ERROR: ofImage: " + line, 0), 0u) << c.name << ": " << written;
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << c.name << ": " << written;
        EXPECT_EQ(image.width(), 0) << c.name;
        EXPECT_EQ(image.height(), 0) << c.name;
        startFrame();
        ofSetColorHex(0xffffff);
        EXPECT_EQ(captureStdout([&] { image.draw(0, 0, 50, 50); }),
                  "OF_WARNING: ofImage::draw: the image is empty (never loaded, or not read); nothing is drawn\n")
            << c.name;
        EXPECT_EQ(captureStdout([&] { image.draw(0, 0, 50, 50); }), "") << c.name;  // said once
        EXPECT_EQ(pixelAt(10, 10), black) << c.name;
    }
}

// A pipe would block the program until a writer comes, and a device may never end: neither is opened for reading.
TEST_F(GlTest, PathsThatNameNoRegularFileAreOneLineAndNeverRead) {
    const TemporaryDataFolder folder;
    const std::string pipe = folder.directory() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, folder.directory(), std::string("/dev/zero")}) {
        ofImage image;
        ofTrueTypeFont font;
        bool imageLoaded = true, fontLoaded = true;
        const std::string written = captureStdout([&] {
            imageLoaded = image.load(path);
            fontLoaded = font.load(path, 16);
        });
        EXPECT_FALSE(imageLoaded) << path;
        EXPECT_FALSE(fontLoaded) << path;
        const std::string why = " is no file but a folder, a pipe or a device; it is not read\n";
        EXPECT_EQ(written, "OF_ERROR: ofImage: " + path + why + "OF_ERROR: ofTrueTypeFont: " + path + why);
    }
}

// A file named without ofDataPath is looked for from the working directory: the line names both folders.
TEST_F(GlTest, AFileNotFoundByARelativePathNamesTheFoldersItWasLookedForIn) {
    const std::string workingDirectory = std::filesystem::current_path().string();
    const std::string where = " (No such file or directory; a relative path starts in the working directory, " +
                              workingDirectory + ", and the data folder is " + workingDirectory + "/data/)\n";
    ofImage image;
    ofTrueTypeFont font;
    EXPECT_EQ(captureStdout([&] { image.load("sprite-that-is-not-there.png"); }),
              "OF_ERROR: ofImage: cannot open sprite-that-is-not-there.png" + where);
    EXPECT_EQ(captureStdout([&] { font.load("font-that-is-not-there.ttf", 16); }),
              "OF_ERROR: ofTrueTypeFont: cannot open font-that-is-not-there.ttf" + where);
}
