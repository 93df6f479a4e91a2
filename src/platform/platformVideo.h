#pragma once
// Moving pictures read and written: a video file (or a camera) read frame by frame into RGBA pixels with their
// times, and frames written to a video file or an animated GIF. On the desktop over FFmpeg's libraries; a reader or a
// writer is used by one thread at a time, which may be any thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platformSoundFile.h"

namespace sparkfield {

// One picture: RGBA rows from the top, and where it stands in its video.
struct VideoFrame {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    double seconds = 0;  // its time from the video's start
};

// What a reader found out about its source on opening.
struct VideoFacts {
    int width = 0;
    int height = 0;
    double seconds = 0;          // the duration; 0 for a live source
    double framesPerSecond = 0;  // the video's own rate (its average where it varies)
    std::int64_t frames = 0;     // the number of frames, said by the file or reckoned from its duration and rate
    bool hasSound = false;
};

class VideoReader {
public:
    virtual ~VideoReader() = default;
    virtual const VideoFacts& facts() const = 0;
    // The next frame in the video's order into `frame` (its buffer reused); false at the end, or with `why` set when
    // the source broke off (a file cut short, data no decoder makes sense of).
    virtual bool next(VideoFrame& frame, std::string& why) = 0;
    // The next frame is then the one shown at `seconds`: the last at or before it.
    virtual bool seek(double seconds) = 0;
    // How far into the video its reading has come: the end of the last of its pieces read, its sound's among them
    // (a video whose pictures stop before its sound lasts as long as the sound).
    virtual double secondsRead() const = 0;
    // The whole sound track decoded (stereo floats at its own rate); null without one or when it breaks off.
    virtual std::shared_ptr<const DecodedSound> decodeSound() = 0;
};

// What a reader is opened for: a video file, or a capture device (`live`: a V4L2 camera at /dev/video*, asked for
// pictures of `width` by `height`, or any source read as one as it comes), with pictures no larger than
// `largestSide` pixels a side.
struct VideoSource {
    std::string path;
    bool live = false;
    int width = 0;
    int height = 0;
    int largestSide = 0;
};

// Null and `why` (e.g. "it holds no video stream") when the source is none the machine can decode, or its frames
// are empty or too large.
std::unique_ptr<VideoReader> platformOpenVideo(const VideoSource& source, std::string& why);

// How a writer encodes: a video (VP9 in WebM) or an animated GIF, chosen by the file's extension.
struct VideoWriterSettings {
    int width = 0;
    int height = 0;
    double framesPerSecond = 30;
    int soundRate = 0;  // with sound (a video only): the rate of the samples to come, in frames a second
};

class VideoWriter {
public:
    virtual ~VideoWriter() = default;
    // Encodes the next frame: `rgba` rows from the bottom when `bottomUp` (as OpenGL reads them), else from the top;
    // shown for one frame at the writer's rate. False with `why` once the file cannot take more.
    virtual bool write(const std::uint8_t* rgba, bool bottomUp, std::string& why) = 0;
    // Encodes the next `frames` frames of sound, `channels` interleaved (Opus at 48000 Hz, in stereo), from the
    // start of the recording on. False with `why` once the file cannot take more.
    virtual bool writeSound(const float* samples, int frames, int channels, std::string& why) = 0;
    // Whether the file has a sound track for writeSound (a video asked for sound; a GIF never).
    virtual bool recordsSound() const = 0;
    // Ends the file and makes it `path`; false with `why`, and no file left, when it could not be written whole.
    virtual bool finish(std::string& why) = 0;
};

// Opens a writer for `path`, its format from the extension (".webm" or ".gif"); the frames go to a file beside it that
// becomes `path` when the writer finishes. Null and `why` when the format is unknown or nothing can be written there.
std::unique_ptr<VideoWriter> platformOpenVideoWriter(const std::string& path, const VideoWriterSettings& settings,
                                                     std::string& why);

}  // namespace sparkfield
