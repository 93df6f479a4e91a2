// Drawing allocates nothing: this test program's global allocator counts every allocation, and a frame's
// particles, shapes and text are drawn between two readings of the count.
#include "app/Particle.h"
#include "app/testApp.h"
#include "graphics/ofBitmapText.h"
#include "graphics/ofGraphics.h"
#include "support/CountingAllocator.h"
#include "support/GlTestWindow.h"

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
