#pragma once
// The platform seam: every duty the layer asks of the machine it runs on, one header each, and nothing above this
// folder touches the operating system, the window system or the browser but through them. A platform is the set of
// folders that fill every duty it is built for:
//
//   duty (header)              Linux                          Windows                        the browser
//   platformTime               posix/                         win32/ (timeGetTime, Sleep)    posix/ (Emscripten's)
//   platformStandardStreams    posix/                         win32/                         posix/
//   platformProgramName        posix/                         win32/                         posix/
//   platformEndSignals         posix/                         win32/ (the console's events)  posix/
//   platformFiles              posix/                         win32/ (wide-character paths)  posix/
//   platformStack              posix/                         win32/                         posix/
//   platformFrames             desktop/ (a sleeping loop)     desktop/                       web/ (animation frames)
//   platformProcessEnd         desktop/                       desktop/                       web/
//   platformSavedFiles         desktop/                       desktop/                       web/ (a download)
//   platformSound              desktop/ (RtAudio) + linux/    desktop/ + win32/ (WASAPI)     web/ (Web Audio)
//   platformSoundFile          desktop/ (libsndfile)          desktop/                       web/ (its decoder)
//   platformVideo              desktop/ (FFmpeg)              (none: no video)               -
//   platformPageVideo          -                              -                              web/ (<video>, MediaRecorder)
//   platformGlFunctions        desktop/ (GLEW) + x11/ (GLX)   desktop/ + win32/ (WGL)        web/ (WebGL's own)
//
// The window system's duties differ with the toolkits that call them. On the desktop the GLUT window and the GLFW
// window call theirs: platformSwapControl, platformWindowWatch, platformScreen, platformKeyboard,
// platformDisplaySync, platformWindowIcon, and platformGlfw (what GLFW leaves to the window system), in x11/ on
// Linux (with platformXErrors, X11's error route) and in win32/ on Windows (the window watch there is the window's
// procedure replaced, WGL_EXT_swap_control the swap interval). In the browser only the page's toolkit calls its
// one, platformPage (the canvas, its context, the page's input), in web/.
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
#include "platformPageVideo.h"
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
#include "platformVideo.h"
#include "platformWindowIcon.h"
#include "platformWindowWatch.h"
#include "platformXErrors.h"
