/*
 * Plays video files and the camera through the page's video elements and records the canvas
 * through MediaRecorder, each known to C++ by its index in an array kept on Module. Browser events
 * and promises fill in the records while the program runs on, so the C++ side polls: the state
 * first, then sizes, times and pictures. A picture is copied only when an event has marked its
 * record fresh. Closing nulls the slot without shortening the array, so an index is not reused and
 * late callbacks can tell that their record is gone.
 */
#include <emscripten/emscripten.h>

#include <cstdlib>

#include "../platformPageVideo.h"

// clang-format off
// Each video is a record in Module.sparkfieldVideos: its element, its state (0 waiting, 1 ready, 2 failed,
// 3 refused, 4 absent), why it failed, and what the frames told: whether a picture came since the last taken, and
// the media times and counts of the first two that came (the frame rate). Pictures are read through a canvas of the
// video's size.
EM_JS(int, sparkfield_page_video_new, (int camera), {
    var videos = Module.sparkfieldVideos = Module.sparkfieldVideos || [];
    var video = document.createElement('video');
    video.muted = camera ? true : false;
    video.playsInline = true;
    var record = {video: video, state: 0, why: String(), fresh: false, shown: undefined, rate: 0, first: null, stream: null,
                  canvas: null};
    var watch = function() {
        // Without this call the rate stays 0, and the timeupdate listener marks pictures fresh
        // instead.
        if (!video.requestVideoFrameCallback) return;
        video.requestVideoFrameCallback(function(now, frame) {
            // A callback can still come after the close has nulled the slot; returning here also
            // ends the chain, as nothing asks again.
            if (videos[id] !== record) return;
            record.fresh = true;
            record.shown = frame.mediaTime;
            // The rate is taken once, from the first picture and the next with a later media time:
            // counts 1 and 3 at 0.00 s and 0.08 s give 2 / 0.08 = 25. Counting presented frames,
            // not callbacks, keeps it right where a callback missed a picture.
            if (!record.first) record.first = frame;
            else if (!record.rate && frame.mediaTime > record.first.mediaTime)
                record.rate = (frame.presentedFrames - record.first.presentedFrames) /
                              (frame.mediaTime - record.first.mediaTime);
            // One request reports one picture, so each callback has to ask for the next.
            watch();
        });
    };
    video.addEventListener('loadeddata', function() { record.state = 1; record.fresh = true; });
    video.addEventListener('seeked', function() { record.fresh = true; record.shown = video.currentTime; });
    video.addEventListener('timeupdate', function() { if (!video.requestVideoFrameCallback) record.fresh = true; });
    video.addEventListener('error', function() {
        // This also replaces a ready state: a file whose data breaks off midway goes from 1 to 2.
        record.state = 2;
        var code = video.error ? video.error.code : 0;
        record.why = code == 4 ? 'the browser cannot decode it' : code == 3 ? 'its data breaks off' : 'it cannot be read';
    });
    var id = videos.length;
    videos.push(record);
    watch();
    return id;
});

// The element cannot read Emscripten's file system, so the file is copied whole into a Blob and
// played from its URL. Returns 0 only when the file cannot be read; data the browser cannot decode
// shows later as state 2.
EM_JS(int, sparkfield_page_video_load, (int id, const char* path), {
    var name = UTF8ToString(path);
    var bytes;
    try {
        bytes = FS.readFile(name);
    } catch (e) {
        return 0;
    }
    var types = {webm: 'video/webm', mp4: 'video/mp4', m4v: 'video/mp4', ogv: 'video/ogg', ogg: 'video/ogg'};
    var type = types[name.split('.').pop().toLowerCase()] || 'application/octet-stream';
    var record = Module.sparkfieldVideos[id];
    record.url = URL.createObjectURL(new Blob([bytes], {type: type}));
    record.video.preload = 'auto';
    record.video.src = record.url;
    return 1;
});

EM_JS(void, sparkfield_page_camera_ask, (int id, int width, int height), {
    var record = Module.sparkfieldVideos[id];
    if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
        // Browsers leave mediaDevices out of pages that are not served securely, which counts as
        // having no camera.
        record.state = 4;
        return;
    }
    navigator.mediaDevices.getUserMedia({video: {width: width, height: height}, audio: false}).then(function(stream) {
        // The user may answer after the close. The stream granted then is stopped here, since no
        // record is left through which the camera could be released.
        if (Module.sparkfieldVideos[id] !== record) {
            stream.getTracks().forEach(function(track) { track.stop(); });
            return;
        }
        // The state stays 0 here; loadeddata makes it 1 once the camera has delivered a picture.
        record.stream = stream;
        record.video.srcObject = stream;
        record.video.play();
    }, function(error) {
        record.state = error && (error.name == 'NotAllowedError' || error.name == 'SecurityError') ? 3 : 4;
    });
});

// A second close finds null and does nothing. The tracks are stopped so that the camera goes off,
// and the URL is revoked because it keeps the Blob's bytes alive.
EM_JS(void, sparkfield_page_video_close, (int id), {
    var record = Module.sparkfieldVideos[id];
    if (!record) return;
    record.video.pause();
    if (record.stream) record.stream.getTracks().forEach(function(track) { track.stop(); });
    record.video.removeAttribute('src');
    record.video.srcObject = null;
    if (record.url) URL.revokeObjectURL(record.url);
    Module.sparkfieldVideos[id] = null;
});

// From here on the calls need an open video: they read the slot unchecked, and the null of a
// closed one would throw.
EM_JS(int, sparkfield_page_video_state, (int id), { return Module.sparkfieldVideos[id].state; });
// The text is a new allocation on the C++ heap, which the caller frees.
EM_JS(char*, sparkfield_page_video_why, (int id), { return stringToNewUTF8(Module.sparkfieldVideos[id].why); });
EM_JS(int, sparkfield_page_video_width, (int id), { return Module.sparkfieldVideos[id].video.videoWidth; });
EM_JS(int, sparkfield_page_video_height, (int id), { return Module.sparkfieldVideos[id].video.videoHeight; });
// The duration is NaN before the metadata has arrived and infinite for a live stream; both become
// 0.
EM_JS(double, sparkfield_page_video_duration, (int id), {
    var duration = Module.sparkfieldVideos[id].video.duration;
    return isFinite(duration) ? duration : 0;
});
EM_JS(double, sparkfield_page_video_rate, (int id), { return Module.sparkfieldVideos[id].rate; });
// The time of the picture shown last, where the browser tells it (requestVideoFrameCallback), else the element's.
EM_JS(double, sparkfield_page_video_time, (int id), {
    var record = Module.sparkfieldVideos[id];
    return record.shown !== undefined ? record.shown : record.video.currentTime;
});
EM_JS(int, sparkfield_page_video_ended, (int id), { return Module.sparkfieldVideos[id].video.ended ? 1 : 0; });

// A play the browser refuses before the user's first input (its sound) starts muted, the sound coming at that input.
EM_JS(void, sparkfield_page_video_play, (int id, int playing), {
    var video = Module.sparkfieldVideos[id].video;
    if (!playing) {
        video.pause();
        return;
    }
    var started = video.play();
    if (!started || !started.catch) return;
    started.catch(function(error) {
        // Other rejections are left alone, such as that of a play interrupted by a pause. A video
        // already muted has no sound to give up, so a second try would gain nothing.
        if (!error || error.name != 'NotAllowedError' || video.muted) return;
        video.muted = true;
        video.play();
        // Whichever of the four events comes first takes all the listeners off, so this runs once
        // for each refused play.
        var unmute = function() {
            video.muted = false;
            ['pointerdown', 'mousedown', 'touchstart', 'keydown'].forEach(function(type) {
                window.removeEventListener(type, unmute, true);
            });
        };
        ['pointerdown', 'mousedown', 'touchstart', 'keydown'].forEach(function(type) {
            window.addEventListener(type, unmute, true);
        });
    });
});

// The seek finishes later: the seeked event then marks the picture fresh and sets the time shown.
EM_JS(void, sparkfield_page_video_seek, (int id, double seconds), { Module.sparkfieldVideos[id].video.currentTime = seconds; });
EM_JS(void, sparkfield_page_video_speed, (int id, double speed), { Module.sparkfieldVideos[id].video.playbackRate = speed; });
EM_JS(void, sparkfield_page_video_loop, (int id, int loop), { Module.sparkfieldVideos[id].video.loop = !!loop; });
EM_JS(void, sparkfield_page_video_volume, (int id, double volume), { Module.sparkfieldVideos[id].video.volume = volume; });

// Copies the picture, scaled to the given size, into width * height * 4 bytes at rgba. Returns 0
// with rgba untouched when nothing new has come or the element holds no picture yet (readyState
// below 2).
EM_JS(int, sparkfield_page_video_take, (int id, unsigned char* rgba, int width, int height), {
    var record = Module.sparkfieldVideos[id];
    if (!record.fresh || record.video.readyState < 2) return 0;
    record.fresh = false;
    if (!record.canvas) {
        record.canvas = document.createElement('canvas');
        record.context = record.canvas.getContext('2d', {willReadFrequently: true});
    }
    if (record.canvas.width != width || record.canvas.height != height) {
        // Setting a canvas's size clears it and allocates anew, so it is done only on a change.
        record.canvas.width = width;
        record.canvas.height = height;
    }
    record.context.drawImage(record.video, 0, 0, width, height);
    HEAPU8.set(record.context.getImageData(0, 0, width, height).data, rgba);
    return 1;
});

// The canvas's stream recorded into chunks; at the end they are offered as one download.
EM_JS(int, sparkfield_page_recording_start, (double rate), {
    var canvas = Module.canvas;
    if (!canvas || !canvas.captureStream || !window.MediaRecorder) return -1;
    var types = ['video/webm;codecs=vp9', 'video/webm;codecs=vp8', 'video/webm'];
    var type = types.find(function(t) { return MediaRecorder.isTypeSupported(t); });
    if (!type) return -1;
    var recorder = new MediaRecorder(canvas.captureStream(rate), {mimeType: type});
    var record = {recorder: recorder, chunks: [], name: 'recording.webm'};
    recorder.ondataavailable = function(event) { if (event.data && event.data.size) record.chunks.push(event.data); };
    recorder.onstop = function() {
        // The recorder hands over its last data before it reports the stop, so the chunks are
        // complete here.
        var url = URL.createObjectURL(new Blob(record.chunks, {type: 'video/webm'}));
        var link = document.createElement('a');
        link.href = url;
        link.download = record.name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The download may still be reading the URL after the click returns, so it is revoked a
        // minute later.
        setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
    };
    recorder.start();
    var recordings = Module.sparkfieldRecordings = Module.sparkfieldRecordings || [];
    recordings.push(record);
    return recordings.length - 1;
});

// The name is set before the stop because onstop reads it; "out/clip.webm" downloads as
// "clip.webm". The handlers keep the record alive after its slot is nulled.
EM_JS(void, sparkfield_page_recording_stop, (int id, const char* name), {
    var record = Module.sparkfieldRecordings[id];
    record.name = UTF8ToString(name).split('/').pop();
    record.recorder.stop();
    Module.sparkfieldRecordings[id] = null;
});
// clang-format on

namespace sparkfield {

// Returns -1 only for an unreadable file; otherwise the video is still loading, and its state
// tells how that went.
int pageVideoOpen(const std::string& path) {
    const int video = sparkfield_page_video_new(0);
    if (sparkfield_page_video_load(video, path.c_str())) return video;
    sparkfield_page_video_close(video);
    return -1;
}

// Always gives an index: a refused or absent camera shows only in the state, as 3 or 4.
int pageCameraOpen(int width, int height) {
    const int video = sparkfield_page_video_new(1);
    sparkfield_page_camera_ask(video, width, height);
    return video;
}

void pageVideoClose(int video) { sparkfield_page_video_close(video); }

// Sets why for state 2 alone and leaves it as it was otherwise. The cast relies on PageMedia's
// values following the states' numbers 0 to 4.
PageMedia pageVideoState(int video, std::string& why) {
    const int state = sparkfield_page_video_state(video);
    if (state == 2) {
        char* words = sparkfield_page_video_why(video);
        why = words;
        free(words);
    }
    return static_cast<PageMedia>(state);
}

int pageVideoWidth(int video) { return sparkfield_page_video_width(video); }
int pageVideoHeight(int video) { return sparkfield_page_video_height(video); }
double pageVideoDuration(int video) { return sparkfield_page_video_duration(video); }
double pageVideoFrameRate(int video) { return sparkfield_page_video_rate(video); }
double pageVideoTime(int video) { return sparkfield_page_video_time(video); }
bool pageVideoEnded(int video) { return sparkfield_page_video_ended(video); }
void pageVideoPlay(int video, bool playing) { sparkfield_page_video_play(video, playing); }
void pageVideoSeek(int video, double seconds) { sparkfield_page_video_seek(video, seconds); }
void pageVideoSetSpeed(int video, double speed) { sparkfield_page_video_speed(video, speed); }
void pageVideoSetLoop(int video, bool loop) { sparkfield_page_video_loop(video, loop); }
void pageVideoSetVolume(int video, double volume) { sparkfield_page_video_volume(video, volume); }

bool pageVideoTakeFrame(int video, unsigned char* rgba, int width, int height) {
    return sparkfield_page_video_take(video, rgba, width, height);
}

// A negative result means that nothing was started, so there is no recording to stop.
int pageRecordingStart(double framesPerSecond, std::string& why) {
    const int recording = sparkfield_page_recording_start(framesPerSecond);
    if (recording < 0) why = "this browser cannot record the canvas to WebM (captureStream, MediaRecorder)";
    return recording;
}

void pageRecordingStop(int recording, const std::string& name) {
    sparkfield_page_recording_stop(recording, name.c_str());
}

}  // namespace sparkfield
