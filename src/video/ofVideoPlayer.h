#pragma once
/// @file
/// Video files played into an image: WebM (VP8, VP9), Ogg (Theora), MP4 (H.264) and the other formats this machine's
/// FFmpeg decodes. A thread of the player's own decodes a few frames ahead; update() shows the frame due at the
/// video's time, which runs from play() at the speed set, and the video's sound plays through the layer's sound
/// stream as the sound players' do (decoded whole at load, up to 2^26 frames of it).
///
/// A file that is no video, holds no video stream, has frames larger than OF_MAX_IMAGE_SIDE a side or none the
/// machine can decode is one OF_ERROR line and load() false. A file cut short plays what it holds and ends there,
/// with one OF_WARNING line. Files are named as images are (relative to the working directory; ofDataPath names one
/// in the data folder).
///
/// In the browser the page's own video element plays the file (of the page's files: the data folder packed with it),
/// decoding and keeping the time itself, its sound its own; load() is true for a file that begins as WebM, Ogg or MP4
/// do, the first frame comes at a later update (getWidth() is 0 until then), and a file the browser cannot decode is
/// one OF_ERROR line then. The browser does not say the frame rate: getFrameRate(), getTotalNumFrames() and
/// setFrame() know it once two frames have shown, measured.
///
/// Threads: a player is made, loaded, updated and drawn on the frame loop's thread.
#include <memory>
#include <string>

#include "../graphics/ofImage.h"

/// \headerfile ofVideoPlayer.h <sparkfield/sparkfield.h>
/// A video and where it is played. Moved, it takes its video along; it cannot be copied.
class ofVideoPlayer {
public:
    /// A player with no video: update() and draw() do nothing until a load.
    ofVideoPlayer();
    /// Stops the video and lets its decoding thread go.
    ~ofVideoPlayer();
    ofVideoPlayer(const ofVideoPlayer&) = delete;
    ofVideoPlayer& operator=(const ofVideoPlayer&) = delete;
    /// Takes the video of `other`, which is left with none.
    ofVideoPlayer(ofVideoPlayer&& other) noexcept;
    /// Closes this player's video and takes the video of `other`, which is left with none.
    ofVideoPlayer& operator=(ofVideoPlayer&& other) noexcept;

    /// Opens the video at `path` and shows its first frame (in getImage() at once, and as a new frame at the next
    /// update()); stopped, at its start. False with one OF_ERROR line, and no video, where it cannot be played.
    bool load(const std::string& path);
    /// Lets the video go: the player has none.
    void close();
    /// Whether a video is loaded.
    bool isLoaded() const;

    /// Plays from where the video stands (from its start once it has ended or been stopped).
    void play();
    /// Stops playing and goes back to the start.
    void stop();
    /// Holds the video where it is (true) or plays on from there (false).
    void setPaused(bool paused);
    /// Whether play() was called and neither stop() nor the video's end came since (paused or not).
    bool isPlaying() const;
    /// Whether the video is held by setPaused(true).
    bool isPaused() const;
    /// Whether the video played to its end and stopped there (not when it loops).
    bool getIsMovieDone() const;

    /// Plays from the start again at the end (true), or stops at the last frame (false, the default).
    void setLoop(bool loop);
    /// How fast the video's time runs, 0.1 to 10 (values outside are taken to the nearest); the sound's pitch with it.
    void setSpeed(float speed);
    /// The speed set, 1 by default.
    float getSpeed() const;
    /// The sound's volume, 0 to 1.
    void setVolume(float volume);

    /// Moves to `fraction` of the video (0 its start, 1 its end); the frame there shows at the next update().
    void setPosition(float fraction);
    /// Where the video stands, 0 to 1 of its duration.
    float getPosition() const;
    /// The video's duration in seconds (0 without a video).
    float getDuration() const;
    /// The number of frames the video holds, as its file says or reckoned from its duration and rate.
    int getTotalNumFrames() const;
    /// The number of the frame shown, from 0.
    int getCurrentFrame() const;
    /// Moves to frame `frame` (from 0), which shows at the next update().
    void setFrame(int frame);
    /// The video's own frame rate.
    float getFrameRate() const;

    /// Takes the frame due at the video's time, where one is decoded; isFrameNew() says whether it did.
    void update();
    /// Whether the last update() brought a frame other than the one shown before.
    bool isFrameNew() const;

    /// Draws the frame shown with its top-left corner at (x, y), at its own size, as an ofImage is drawn.
    void draw(float x, float y) const;
    /// Draws the frame shown stretched to width by height.
    void draw(float x, float y, float width, float height) const;
    /// The frame shown, its pixels and its texture (empty without a video).
    const ofImage& getImage() const;
    /// The frames' width in pixels (0 without a video).
    int getWidth() const;
    /// The frames' height in pixels (0 without a video).
    int getHeight() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
