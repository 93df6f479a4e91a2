#pragma once
/// @file
/// Recording what a program draws: every frame the window (or a target) shows, from start() to stop(), becomes a
/// frame of a video file (VP9 in WebM) or of an animated GIF (a palette fit for each frame, no dithering), the format
/// named by the file's extension. Each frame drawn is one frame of the recording, shown for 1 / framesPerSecond: a
/// program that records at the rate it runs at (60 unless ofSetTargetFrameRate says otherwise, the recorder's
/// default) makes a recording at its own pace. A GIF's delays are hundredths of a second: above 50 frames a second
/// its frames show for a fiftieth.
///
/// The frames are read back after the program's draw (and its drawEvent listeners added before start) and encoded on
/// a thread of the recorder's own, so that the frame loop keeps its pace; a frame that comes while the encoder is
/// still a few frames behind is dropped, counted, and the count said in one OF_WARNING line at stop(). The file is
/// written beside the one asked for and takes its name once whole: a recording that cannot be written (an unwritable
/// folder, a full disk) leaves no file, and says why in one OF_ERROR line.
///
/// In the browser the browser records the page's canvas (MediaRecorder, VP9 where it has it) and the recording comes
/// to the user as a download under the file's name once stop() has ended it, as saved frames do: WebM only (a GIF
/// or a target is one OF_ERROR line), and no frames are dropped by the layer (getDroppedFrames() is 0).
///
/// Threads: start and stop on the frame loop's thread.
#include <memory>
#include <string>

class ofFbo;

/// \headerfile ofVideoRecorder.h <sparkfield/sparkfield.h>
/// A recording to one file at a time. Let go while recording, it stops and keeps the file.
class ofVideoRecorder {
public:
    ofVideoRecorder();
    /// Stops a recording under way, as stop() does.
    ~ofVideoRecorder();
    ofVideoRecorder(const ofVideoRecorder&) = delete;
    ofVideoRecorder& operator=(const ofVideoRecorder&) = delete;

    /// Records the window's frames to `path` (".webm" or ".gif") at `framesPerSecond` (1 to 120), from the frame
    /// drawn next. False with one OF_ERROR line, and nothing recorded, for another extension, a window of no pixels,
    /// a path that cannot be written, or while already recording.
    bool start(const std::string& path, float framesPerSecond = 60);
    /// Records `target`'s pixels instead of the window's, at the end of each frame drawn.
    bool start(const std::string& path, const ofFbo& target, float framesPerSecond = 60);
    /// Ends the recording: the frames still being encoded are written and the file takes its name. False with one
    /// OF_ERROR line, and no file left, where it could not be written whole; false without a recording.
    bool stop();
    /// Whether a recording is under way.
    bool isRecording() const;
    /// Records the sound the stream sends out too (every player mixed in), from start() on, into recordings started
    /// from now on: Opus in the WebM (a GIF has none). Without a sound stream open at start() the recording has no
    /// sound, with one OF_WARNING line. The page's recordings have none.
    void setRecordSound(bool withSound);
    /// The frames taken into the recording so far (or into the last one, once stopped).
    int getRecordedFrames() const;
    /// The frames dropped so far (or in the last recording), the encoder being behind.
    int getDroppedFrames() const;

private:
    bool begin(const std::string& path, const ofFbo* target, float framesPerSecond);

    bool recordSound = false;
    struct State;
    std::unique_ptr<State> state;
};
