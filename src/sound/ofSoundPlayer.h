#pragma once
/// @file
/// Sound players: a sound file decoded whole at load, played any number of times, alone or overlapping, at its own
/// volume, pan and speed. Players mix into the sound stream's output after the application's audioOut and
/// audioOutEvent (so a program may use both); where no stream is open, the first play opens one of two channels at
/// 44100 Hz on the default device (no audioOut is called for it; audioOutEvent is raised), and where none can be
/// opened that play is the stream's one OF_ERROR line. A play nothing can hear (no stream, or one with no output
/// channels) is no play: isPlaying() is false. At most 1024 plays mix at once: one past them is dropped, the first
/// time with one OF_ERROR line.
///
/// Files: WAV, FLAC, Ogg Vorbis and MP3 (on the desktop libsndfile decodes them, with its other formats), named as
/// images and fonts are (relative to the working directory; ofDataPath names one in the data folder), up to 2^26 frames
/// (about 25 minutes at 44100 Hz); a file is decoded whole at load, never while it plays, so a play costs no reading.
/// In the browser the browser's own decoder decodes it after load returns: load is true for a file that begins as one
/// of the four formats does, the sound plays from the frame its decoding ends (plays asked before wait for it), and a
/// file the browser cannot decode is one OF_ERROR line then.
///
/// A setting that is no number is one OF_ERROR line and changes nothing.
///
/// Threads: players are made, played and changed on any one thread at a time (the frame loop's, as a rule); the
/// stream's thread only mixes them.
#include <memory>
#include <string>

/// \headerfile ofSoundPlayer.h <sparkfield/sparkfield.h>
/// A sound and its plays. Copies share the decoded sound and play on their own; a player let go stops its plays.
class ofSoundPlayer {
public:
    /// A player with no sound: play does nothing until a load.
    ofSoundPlayer();
    ~ofSoundPlayer();
    /// A player of the same sound and settings, with no plays of its own yet.
    ofSoundPlayer(const ofSoundPlayer& other);
    /// Stops this player's plays and takes the sound and settings of `other`.
    ofSoundPlayer& operator=(const ofSoundPlayer& other);
    /// Takes the sound, settings and plays of `other`, which is left with no sound.
    ofSoundPlayer(ofSoundPlayer&& other) noexcept;
    /// Stops this player's plays and takes the sound, settings and plays of `other`, which is left with no sound.
    ofSoundPlayer& operator=(ofSoundPlayer&& other) noexcept;

    /// Stops the plays and decodes the sound file at `path`. False, with one
    /// OF_ERROR line and no sound, for a file that is missing, is no regular file, or is no sound the decoder reads
    /// (a truncated file plays what it holds). The settings are kept.
    bool load(const std::string& path);
    /// Stops the plays and lets the sound go.
    void unload();
    /// Whether there is a sound to play (in the browser: also while the browser decodes it).
    bool isLoaded() const;

    /// Plays the sound from its beginning: beside the plays still sounding with multi-play, else in their place.
    /// Without a sound, nothing.
    void play();
    /// Stops every play of this player.
    void stop();
    /// Pauses every play (they keep their place) or lets them go on.
    void setPaused(bool paused);
    /// Whether a play has not ended or been stopped (a paused one counts).
    bool isPlaying() const;

    /// The loudness, 0 (silent) to 1 (as the file holds it); beyond is taken as the nearer end. Plays sounding
    /// take it at once, like every setting.
    void setVolume(float volume);
    /// -1: the left channel only, 0: both as the file holds them, 1: the right only; between, the far side fades.
    /// Beyond is taken as the nearer end.
    void setPan(float pan);
    /// Pitch and tempo together: 2 plays an octave higher in half the time. 0.1 to 10; beyond is taken as the
    /// nearer end.
    void setSpeed(float speed);
    /// Whether a play starts again from the beginning at its end instead of ending.
    void setLoop(bool loop);
    /// Whether play starts a play beside those still sounding (true) or in their place (false, the default).
    void setMultiPlay(bool multiPlay);
    /// Moves the newest play to `position`, 0 (the beginning) to 1 (the end); beyond is taken as the nearer end.
    void setPosition(float position);
    /// Where the newest play is, 0 (the beginning) to 1 (the end); 0 without a play.
    float getPosition() const;

    /// The loudness set (1 unless set).
    float getVolume() const;
    /// The pan set (0 unless set).
    float getPan() const;
    /// The speed set (1 unless set).
    float getSpeed() const;
    /// Whether plays loop.
    bool getLoop() const;
    /// Whether plays overlap.
    bool getMultiPlay() const;

private:
    struct State;  // what the player keeps, shared with the browser's decoder while it decodes
    std::shared_ptr<State> state;
};

/// Stops every play of every player.
void ofSoundStopAll();
/// The loudness of every player together, 0 to 1 (1 unless set; beyond is taken as the nearer end): a master volume
/// over each player's own. The stream's audioOut is left as it writes it.
void ofSoundSetVolume(float volume);
/// The master volume set.
float ofSoundGetVolume();
