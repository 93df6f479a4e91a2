#pragma once
// The platform seam: every duty the layer asks of the machine it runs on, one header each, and nothing above this
// folder touches the operating system, the window system or the browser but through them. A platform is the set of
// folders that fill every duty it is built for:
//
//   duty (header)              the Linux desktop             the browser
//   platformTime               posix/                        posix/ (Emscripten's POSIX)
//   platformStandardStreams    posix/                        posix/
//   platformProgramName        posix/                        posix/
//   platformEndSignals         posix/                        posix/
//   platformFiles              posix/                        posix/
//   platformStack              posix/                        posix/
//   platformFrames             linux/ (a sleeping loop)      web/ (the browser's animation frames)
//   platformProcessEnd         linux/                        web/
//   platformSavedFiles         linux/                        web/ (a download)
//   platformSound              linux/ (RtAudio)              web/ (Web Audio)
//   platformSoundFile          linux/ (libsndfile)           web/ (the browser's decoder)
//   platformGlFunctions        x11/ (GLEW over GLX)          web/ (WebGL's own)
//
// The window system's duties differ with the toolkits that call them. On the desktop only the X11 toolkits (the
// GLUT window, the GLFW window) call theirs, all in x11/: platformXErrors, platformSwapControl, platformWindowWatch,
// platformScreen, platformKeyboard, platformDisplaySync, platformWindowIcon, and platformGlfw (what GLFW leaves to
// X11). In the browser only the page's toolkit calls its one, platformPage (the canvas, its context, the page's
// input), in web/.
//
// This header is the list; a unit includes the duties it uses, not this.
#include "platformDisplaySync.h"
#include "platformEndSignals.h"
#include "platformFiles.h"
#include "platformFrames.h"
#include "platformGlFunctions.h"
#include "platformGlfw.h"
#include "platformKeyboard.h"
#include "platformPage.h"
#include "platformProcessEnd.h"
#include "platformProgramName.h"
#include "platformSavedFiles.h"
#include "platformScreen.h"
#include "platformSound.h"
#include "platformSoundFile.h"
#include "platformStack.h"
#include "platformStandardStreams.h"
#include "platformSwapControl.h"
#include "platformTime.h"
#include "platformWindowIcon.h"
#include "platformWindowWatch.h"
#include "platformXErrors.h"
