#pragma once
/// @file
/// A camera's pictures in an image: in the browser the page's camera; on Linux a V4L2 camera (/dev/video0 unless
/// another is named) read by FFmpeg on a thread of the grabber's own, the newest picture taken at each update(). Any
/// other source FFmpeg opens (a video file, a named pipe) may stand in for a camera: it is read as one, at its own
/// pace, once through.
///
/// A camera that is missing, busy or refuses is one OF_ERROR line and setup() false; one that stops sending is one
/// OF_WARNING line, its last picture kept.
///
/// In the browser setup() asks for the camera (the browser asks the user) and is true at once; the pictures come from
/// a later update, and a refusal, or a browser without a camera, is one OF_ERROR line then, the grabber closed
/// (isInitialized() false). The browser picks the camera: setDeviceID and setDevicePath change nothing there.
///
/// Threads: a grabber is set up, updated and drawn on the frame loop's thread.
#include <memory>
#include <string>

#include "../graphics/ofImage.h"

/// \headerfile ofVideoGrabber.h <sparkfield/sparkfield.h>
/// One camera and its newest picture. It cannot be copied.
class ofVideoGrabber {
public:
    ofVideoGrabber();
    /// Closes the camera.
    ~ofVideoGrabber();
    ofVideoGrabber(const ofVideoGrabber&) = delete;
    ofVideoGrabber& operator=(const ofVideoGrabber&) = delete;

    /// The camera setup() opens: /dev/videoN for `id` N (0 by default).
    void setDeviceID(int id);
    /// The camera, or the source standing in for one, setup() opens: a path.
    void setDevicePath(const std::string& path);
    /// Opens the camera, asking it for `width` by height pictures (a camera may give another size: getWidth() and
    /// getHeight() say which). False with one OF_ERROR line where it cannot be opened.
    bool setup(int width, int height);
    /// Closes the camera; setup() may open it again.
    void close();
    /// Whether a camera is open.
    bool isInitialized() const;

    /// Takes the newest picture the camera sent, where one came since the last update().
    void update();
    /// Whether the last update() brought a picture.
    bool isFrameNew() const;

    /// Draws the picture with its top-left corner at (x, y), at its own size.
    void draw(float x, float y) const;
    /// Draws the picture stretched to width by height.
    void draw(float x, float y, float width, float height) const;
    /// The newest picture taken, its pixels and its texture (empty before the first).
    const ofImage& getImage() const;
    /// The pictures' width in pixels (0 before setup).
    int getWidth() const;
    /// The pictures' height in pixels (0 before setup).
    int getHeight() const;

private:
    std::string device = "/dev/video0";
    struct State;
    std::unique_ptr<State> state;
};
