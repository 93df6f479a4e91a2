// The demo's drawing in a real GL context: particle radii and what the frame leaves behind.
#include <GL/gl.h>
#include <sparkfield/core/ofCurrentWindow.h>
#include <sparkfield/graphics/ofBitmapText.h>
#include <sparkfield/graphics/ofGraphics.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/testApp.h"
#include "support/GlTestWindow.h"

namespace {

// The x of the first vertex GL receives: the circle's rightmost point.
float firstVertexX(const std::function<void()>& draw) {
    GLfloat buffer[1024];
    glFeedbackBuffer(1024, GL_2D, buffer);
    glRenderMode(GL_FEEDBACK);
    draw();
    const int count = glRenderMode(GL_RENDER);
    return count > 2 ? buffer[2] : -1;  // token, vertex count, then the first vertex
}

}  // namespace

TEST_F(GlTest, AParticleShrinksWithAge) {
    SKIP_WITHOUT_FIXED_STAGES();
    Particle particle(ofxVec2f(100, 75));
    const struct {
        int age;
        float radius;
    } cases[] = {{0, 5.0f}, {30, 2.5f}, {59, 5.0f / 60}, {60, 0.0f}};
    for (const auto& c : cases) {
        particle.age = c.age;
        EXPECT_NEAR(firstVertexX([&] { particle.draw(); }), 100 + c.radius, 1e-3) << c.age;
    }
    const ofColor& colour = ofCurrentStyle().color;
    EXPECT_EQ(colour.r + colour.g + colour.b + colour.a, 4 * 255.0f);
    EXPECT_TRUE(ofCurrentStyle().fill);
}

TEST_F(GlTest, TheFrameBalancesTheTransformAndBlendsOnlyForTheBox) {
    window().resizeWindow(1280, 720);
    startFrame();
    testApp app;
    app.messageLines.assign("a\nb\n");
    const std::vector<float> transform = modelView();

    glEnable(GL_BLEND);
    app.showMessage = false;
    app.draw();
    if (!programmable()) {
        EXPECT_TRUE(glIsEnabled(GL_BLEND));  // untouched without the box
    }
    EXPECT_EQ(modelView(), transform);

    app.showMessage = true;
    app.draw();
    if (!programmable()) {
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
    }
    EXPECT_EQ(modelView(), transform);
    // The box covers x 306 to 964 and y 320 to 390 of the window; its alpha-230 fill shows in the alpha channel.
    EXPECT_EQ(pixelAt(306, 321), (Rgba{0, 0, 0, 232}));
    EXPECT_EQ(pixelAt(962, 389), (Rgba{0, 0, 0, 232}));
    EXPECT_EQ(pixelAt(304, 321), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(965, 389), (Rgba{0, 0, 0, 255}));
}

namespace {

// The message box as drawn line by line with nothing skipped: the reference for the skipping in testApp::draw.
void drawEveryMessageLine(const MessageText& lines) {
    const int n = lines.size();
    const float boxHeight = static_cast<float>((n + 2) * 12);
    ofPushTransform();
    ofEnableBlending();
    ofTranslateBy((ofWindowWidth() - 648) * 0.5f, (ofWindowHeight() - boxHeight) * 0.5f, 0);
    ofSetColorRGBA(0, 0, 0, 230);
    ofFillShapes();
    ofDrawRect(-10, -10, 658, boxHeight + 10);
    ofSetColorRGBA(255, 255, 255, 255);
    ofOutlineShapes();
    ofDrawRect(-10, -10, 658, boxHeight + 10);
    for (int i = 0; i < n; ++i) ofDrawText(lines.line(i), 0, 12.0f * i + 12);
    ofSetColorRGBA(170, 170, 170, 255);
    ofDrawText("Press any key to hide this message", 0, 12.0f * n + 12);
    ofDisableBlending();
    ofPopTransform();
}

}  // namespace

TEST_F(GlTest, SkippingLinesOutsideTheWindowLeavesEveryPixelUnchanged) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1279, 719}, std::pair{700, 101}}) {
        window().resizeWindow(width, height);
        testApp app;
        app.showMessage = true;
        std::string readme;
        for (int i = 0; i < 4 * height / 12; ++i) readme += "line " + std::to_string(i) + " |||\n";
        app.messageLines.assign(readme);

        startFrame();
        app.draw();
        const auto skipped = readPixels();

        startFrame();
        app.showMessage = false;
        app.draw();
        drawEveryMessageLine(app.messageLines);
        ASSERT_EQ(skipped, readPixels()) << width << "x" << height;
    }
}
