#pragma once
/// @file
/// The whole layer in one include: the application base class, the runner and the two windows (GLUT, GLFW), the core
/// events (with Poco's delegates), drawing, bitmap text, the utilities and the version.
#include <Poco/Delegate.h>
#include <sparkfield/version.h>
#include <sparkfield/windows.h>

#include "core/ofAppBaseWindow.h"
#include "core/ofBaseApp.h"
#include "core/ofCurrentWindow.h"
#include "core/ofEvents.h"
#include "core/ofExit.h"
#include "core/ofInputTaker.h"
#include "core/ofKeys.h"
#include "core/ofLog.h"
#include "core/ofPoint.h"
#include "graphics/of3dShapes.h"
#include "graphics/ofBitmapText.h"
#include "graphics/ofCamera.h"
#include "graphics/ofEasyCam.h"
#include "graphics/ofColor.h"
#include "graphics/ofFbo.h"
#include "graphics/ofGraphics.h"
#include "graphics/ofImage.h"
#include "graphics/ofLight.h"
#include "graphics/ofMesh.h"
#include "graphics/ofModel.h"
#include "graphics/ofScreen.h"
#include "graphics/ofShader.h"
#include "graphics/ofTrueTypeFont.h"
#include "runner/ofRunner.h"
#include "sound/ofFft.h"
#include "sound/ofSoundPlayer.h"
#include "sound/ofSoundSpectrum.h"
#include "sound/ofSoundStream.h"
#include "utils/ofDataPath.h"
#include "utils/ofFile.h"
#include "utils/ofElapsedTime.h"
#include "utils/ofMath.h"
#include "utils/ofMatrix4x4.h"
#include "utils/ofNoise.h"
#include "utils/ofQuaternion.h"
#include "utils/ofRandom.h"
#include "utils/ofRectangle.h"
#include "utils/ofToString.h"
#include "window/ofAppCoreWindow.h"
#if SPARKFIELD_GLFW_WINDOW
#include "window/ofAppGlfwWindow.h"
#endif
#if SPARKFIELD_GLUT_WINDOW
#include "window/ofAppGlutWindow.h"
#endif
#if SPARKFIELD_VIDEO
#include "video/ofVideoGrabber.h"
#include "video/ofVideoPlayer.h"
#include "video/ofVideoRecorder.h"
#endif
