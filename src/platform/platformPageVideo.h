#pragma once
// The page's moving pictures, which the browser decodes and encodes on its own time: a video file of the page's file
// system played by a <video> element, the camera's stream (getUserMedia) shown in one, and the canvas recorded by
// MediaRecorder. Opening succeeds or fails at once on what can be known then; what comes of it later (the video's
// size, a refusal, a decoder's failure) is asked at each frame.
#include <string>

namespace sparkfield {

enum class PageMedia {
    waiting,  // the browser is still opening it
    ready,    // its size is known and its pictures come
    failed,   // it cannot be decoded
    refused,  // the camera: the user (or the browser for them) refused it
    absent,   // the camera: there is none, or no way to ask for one
};

// A video element playing the file at `path`, or -1 where the file cannot be read.
int pageVideoOpen(const std::string& path);
// A video element showing the camera, asked for pictures of `width` by `height`.
int pageCameraOpen(int width, int height);
void pageVideoClose(int video);

// Where the element stands; with `failed`, `why` says why (e.g. "the browser cannot decode it").
PageMedia pageVideoState(int video, std::string& why);
int pageVideoWidth(int video);
int pageVideoHeight(int video);
// The duration in seconds (0 for the camera or until known).
double pageVideoDuration(int video);
// The frame rate, measured from the first frames shown (the browser does not say it); 0 until known.
double pageVideoFrameRate(int video);
// The time of the picture shown, in seconds from the start.
double pageVideoTime(int video);
bool pageVideoEnded(int video);

void pageVideoPlay(int video, bool playing);
void pageVideoSeek(int video, double seconds);
void pageVideoSetSpeed(int video, double speed);
void pageVideoSetLoop(int video, bool loop);
void pageVideoSetVolume(int video, double volume);

// The picture shown now, as `width` by `height` RGBA rows from the top, where it is another than the one taken last.
bool pageVideoTakeFrame(int video, unsigned char* rgba, int width, int height);

// Records the page's canvas at `framesPerSecond` as a WebM video; -1 with `why` where the browser cannot.
int pageRecordingStart(double framesPerSecond, std::string& why);
// Ends the recording, which comes to the user as a download named `name` once the browser has encoded it.
void pageRecordingStop(int recording, const std::string& name);

}  // namespace sparkfield
