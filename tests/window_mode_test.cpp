// The window mode switch both windows share: what a frame's start asks of the window after the switches since the
// last frame; a window that was never opened.
#include <gtest/gtest.h>
#include <sparkfield/window/ofAppGlfwWindow.h>
#include <sparkfield/window/ofAppGlutWindow.h>
#include <sparkfield/window/ofWindowModeSwitch.h>

#include "support/CaptureStdout.h"

using sparkfield::ofModeChange;
using sparkfield::ofWindowModeSwitch;

// The window opens at its size: a first frame that sized it again would undo a resize made before it.
TEST(WindowModeSwitch, AWindowOpensWithNothingToChangeAndFullScreenOpensIntoFullScreen) {
    EXPECT_EQ(ofWindowModeSwitch(OF_MODE_WINDOW).takePendingChange(0), ofModeChange::none);
    ofWindowModeSwitch fullScreen(OF_MODE_FULLSCREEN);
    EXPECT_EQ(fullScreen.takePendingChange(0), ofModeChange::saveThenEnterFullScreen);
    EXPECT_EQ(fullScreen.takePendingChange(1), ofModeChange::none);
}

TEST(WindowModeSwitch, FullScreenSavesThePlaceAndLeavingGoesBackToIt) {
    ofWindowModeSwitch mode(OF_MODE_WINDOW);
    mode.takePendingChange(0);
    mode.toggleFullscreen();
    EXPECT_EQ(mode.mode(), OF_MODE_FULLSCREEN);
    ASSERT_EQ(mode.takePendingChange(5), ofModeChange::saveThenEnterFullScreen);
    mode.savePlace(200, 150);
    mode.windowReported();  // the full-screen size: the place stays saved
    mode.setFullscreen(false);
    EXPECT_EQ(mode.takePendingChange(6), ofModeChange::leaveToSavedPlace);
    EXPECT_EQ(mode.savedX(), 200);
    EXPECT_EQ(mode.savedY(), 150);
}

TEST(WindowModeSwitch, BackToFullScreenBeforeTheWindowReportedKeepsTheSavedPlace) {
    ofWindowModeSwitch mode(OF_MODE_WINDOW);
    mode.takePendingChange(0);
    mode.setFullscreen(true);
    ASSERT_EQ(mode.takePendingChange(1), ofModeChange::saveThenEnterFullScreen);
    mode.savePlace(300, 200);
    mode.setFullscreen(false);
    ASSERT_EQ(mode.takePendingChange(2), ofModeChange::leaveToSavedPlace);
    // The window may still stand where full screen put it: its place is not taken again.
    mode.setFullscreen(true);
    EXPECT_EQ(mode.takePendingChange(3), ofModeChange::enterFullScreen);
    mode.setFullscreen(false);
    mode.takePendingChange(4);
    mode.windowReported();  // a window again: the next full screen saves anew
    mode.setFullscreen(true);
    EXPECT_EQ(mode.takePendingChange(5), ofModeChange::saveThenEnterFullScreen);
}

TEST(WindowModeSwitch, TwoSwitchesWithinOneFrameComeToNoMove) {
    ofWindowModeSwitch mode(OF_MODE_WINDOW);
    mode.takePendingChange(0);
    mode.toggleFullscreen();
    mode.toggleFullscreen();
    EXPECT_EQ(mode.mode(), OF_MODE_WINDOW);
    EXPECT_EQ(mode.takePendingChange(3), ofModeChange::leaveInPlace);
}

// F, then F again before the browser completed full screen: its completion, reported before the next frame, does not
// undo the latest wish, which the next frame applies (leaving again); with no wish since, a report is followed.
TEST(WindowModeSwitch, WhatTheWindowSystemDidByItselfYieldsToAWishMadeSince) {
    ofWindowModeSwitch mode(OF_MODE_WINDOW);
    mode.takePendingChange(0);
    mode.toggleFullscreen();
    ASSERT_EQ(mode.takePendingChange(1), ofModeChange::saveThenEnterFullScreen);
    mode.toggleFullscreen();
    mode.windowSystemChanged(true);
    EXPECT_EQ(mode.mode(), OF_MODE_WINDOW);
    EXPECT_EQ(mode.takePendingChange(2), ofModeChange::leaveToSavedPlace);
    // Left through the browser's own controls, nothing asked since: followed, with nothing more to do.
    mode.toggleFullscreen();
    mode.takePendingChange(3);
    mode.windowSystemChanged(false);
    EXPECT_EQ(mode.mode(), OF_MODE_WINDOW);
    EXPECT_EQ(mode.takePendingChange(4), ofModeChange::leaveToSavedPlace);
}

TEST(WindowModeSwitch, GameModeStaysAndAsksForNothing) {
    ofWindowModeSwitch mode(OF_MODE_GAME);
    mode.toggleFullscreen();
    mode.setFullscreen(false);
    EXPECT_EQ(mode.mode(), OF_MODE_GAME);
    EXPECT_EQ(mode.takePendingChange(0), ofModeChange::none);
}

TEST(UnopenedWindow, RefusesAFrameStepWithOneLine) {
    ofAppGlutWindow glutWindow;
    ofAppGlfwWindow glfwWindow;
    for (ofAppCoreWindow* window :
         {static_cast<ofAppCoreWindow*>(&glutWindow), static_cast<ofAppCoreWindow*>(&glfwWindow)}) {
        EXPECT_EQ(captureStdout([&] { window->stepFrame(); }),
                  "OF_ERROR: stepFrame: the window is not open; call ofSetupWindow with it first\n");
        EXPECT_EQ(window->frameCount(), 0);
    }
}
