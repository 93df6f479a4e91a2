// Drawing allocates nothing: this test program's global allocator counts every allocation, and a frame's
// particles, shapes, text and images are drawn between two readings of the count.
#include <Poco/Delegate.h>
#include <sparkfield/core/ofEvents.h>
#include <sparkfield/graphics/ofBitmapText.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>
#include <sparkfield/graphics/ofTrueTypeFont.h>

#include <filesystem>

#include "app/MessageText.h"
#include "app/Particle.h"
#include "app/testApp.h"
#include "support/CaptureStdout.h"
#include "support/CountingAllocator.h"
#include "support/GlTestWindow.h"
#include "support/TemporaryDataFolder.h"

TEST_F(GlTest, DrawingParticlesShapesAndTextAllocatesNothing) {
    ParticleList particles;
    spawnRandomParticles(particles, 1000);
    const std::string longLine(5000, 'x');
    const std::string message = "Press any key to hide this message\nand a second line";
    const auto drawFrame = [&] {
        drawParticles(particles);
        ofSetColorRGBA(0, 0, 0, 230);
        ofEnableBlending();
        ofPushTransform();
        ofTranslateBy(10.5f, 20, 0);
        ofFillShapes();
        ofDrawRect(-10, -10, 658, 60);
        ofOutlineShapes();
        ofDrawRect(-10, -10, 658, 60);
        ofDrawCircle(50, 50, 20);
        ofDrawText(message, 0, 12);
        ofDrawText(longLine, 0, 24);
        ofPopTransform();
        ofDisableBlending();
    };
    // The first frame builds the circle table, and the renderer (whose shader compiler is C++ and shares this
    // allocator) compiles its variants for these states; the second frame is the steady state.
    drawFrame();
    glFinish();
    const long before = allocationCount();
    drawFrame();
    EXPECT_EQ(allocationCount() - before, 0);
}

TEST_F(GlTest, DrawingImagesAndTrueTypeTextAllocatesNothingAfterTheFirstTime) {
    ofImage image;
    image.grabScreen(0, 0, 16, 16);
    ofTrueTypeFont font;
    ASSERT_TRUE(font.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20));
    const std::string text = "Sparkfield draws TrueType text \xc3\xa9\xe2\x82\xac";
    const auto drawFrame = [&] {
        for (int k = 0; k < 100; ++k) image.draw(k, k, 32, 32);
        font.drawString(text, 10, 100);
        (void)font.stringWidth(text);
        ofFlushDrawing();  // as each frame's end does
    };
    // The first draw makes the texture and rasterises the glyphs.
    drawFrame();
    glFinish();
    const long before = allocationCount();
    drawFrame();
    EXPECT_EQ(allocationCount() - before, 0);
}

TEST(MessageTextMemory, AMillionLinesCostLittleMoreThanTheirBytes) {
    // A readme of empty lines: the worst case for anything kept per line.
    const std::string readme(32 << 20, '\n');
    MessageText text;
    const long before = allocatedBytes();
    text.assign(readme);
    const long used = allocatedBytes() - before;
    ASSERT_EQ(text.size(), static_cast<int>(MessageText::maxBytes) + 1);
    EXPECT_LE(used, static_cast<long>(2 * MessageText::maxBytes)) << used;
}

namespace {

struct Listener {
    long calls = 0;
    void onFrame(const void*, ofEventArgs&) { ++calls; }
};

}  // namespace

TEST_F(GlTest, TheDemosFrameWithListenersAllocatesNothing) {
    window().resizeWindow(1280, 720);
    const TemporaryDataFolder folder("a readme line\nand another one, longer than a short string's buffer\n");
    const auto previousDirectory = std::filesystem::current_path();
    std::filesystem::current_path(folder.directory());
    testApp app;
    captureStdout([&] { app.setup(); });
    std::filesystem::current_path(previousDirectory);
    std::vector<Listener> listeners(1000);
    for (auto& listener : listeners) {
        appEvents.updateEvent += Poco::delegate(&listener, &Listener::onFrame);
        appEvents.drawEvent += Poco::delegate(&listener, &Listener::onFrame);
    }
    ofEventArgs args;
    const auto frame = [&] {
        app.update();
        notifyEvent(appEvents.updateEvent, args);
        startFrame();
        app.draw();
        notifyEvent(appEvents.drawEvent, args);
    };
    frame();
    frame();
    glFinish();
    const long before = allocationCount();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(allocationCount() - before, 0);
    EXPECT_EQ(listeners.front().calls, 24);
    for (auto& listener : listeners) {
        appEvents.updateEvent -= Poco::delegate(&listener, &Listener::onFrame);
        appEvents.drawEvent -= Poco::delegate(&listener, &Listener::onFrame);
    }
}
