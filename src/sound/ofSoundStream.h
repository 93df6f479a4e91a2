#pragma once
/// @file
/// The sound stream: the application's audioOut fills each buffer of sound the machine plays and its audioIn
/// receives each buffer the machine records; after each, audioOutEvent or audioInEvent is raised with the same buffer
/// (ofAudioEventArgs), in the order of every other callback. Samples are 32-bit floats from -1 to 1, interleaved
/// (left, right, left, ...); output that the application leaves untouched is silence. One stream at a time.
///
/// Threads: the buffers arrive on the stream's own thread, not the frame loop's, while update and draw run on
/// theirs. There a program may read and write numbers of its own held in std::atomic (a frequency the mouse sets),
/// or take a std::mutex that update takes too, briefly; it must not draw or call OpenGL, and should neither block
/// nor allocate: the machine plays on at the buffer's pace, and a buffer filled late is a gap (counted by
/// ofSoundStreamUnderruns). The exit path closes the stream before the application's exit, so that no buffer
/// reaches an application that is gone.
///
/// What reaches the device is a number from -1 to 1: the players' sum and the application's samples are clipped
/// there, and a sample that is no number (NaN, an infinity) is silence, said in one OF_ERROR line the first time.
///
/// Devices: on the desktop a PulseAudio server (or PipeWire's) where one answers, otherwise ALSA's devices. Where no
/// device takes the stream, setup is false with one OF_ERROR line and the program runs on, silent. A device that
/// goes away while the stream plays (a sound server that ends) is one OF_ERROR line: the stream stops, the players'
/// plays end, and a later setup may open a stream again.
///
/// The browser: the page's Web Audio output and microphone, one device ("Web Audio: the page's output and
/// microphone"). A stream with input asks for the microphone at its setup, and the browser asks the user; until the
/// user allows it audioIn hears silence, and where the user refuses or there is none, one OF_ERROR line says so
/// ("ofSoundStream: the page was not allowed the microphone; audioIn hears silence") and it stays silence. Browsers
/// give the microphone to pages of https or of the machine itself (localhost) only. The buffers come on the page's one thread, between its
/// frames, through a ScriptProcessorNode (Chromium notes in the console that it is deprecated), at least 2048 frames
/// each. Browsers start a page's sound only after the user's input: the page's sound starts at the first click,
/// touch or key, and until then the page's line says so, as one OF_WARNING line does once.
#include <string>
#include <vector>

class ofBaseApp;

/// \headerfile ofSoundStream.h <sparkfield/sparkfield.h>
/// A device that can play or record, as ofSoundStreamListDevices finds it.
struct ofSoundDevice {
    int index;             ///< what ofSoundStreamSetup takes to choose it
    std::string name;      ///< "<API>: <device>", e.g. "Pulse: Built-in Audio Analog Stereo" or "ALSA: default"
    int outputChannels;    ///< the most it plays (0: records only)
    int inputChannels;     ///< the most it records (0: plays only)
    bool isDefaultOutput;  ///< the device its API plays on by default
    bool isDefaultInput;   ///< the device its API records from by default
};

/// The most channels a stream has each way.
constexpr int OF_MAX_SOUND_CHANNELS = 32;

/// Every device that can play or record: a PulseAudio server's sinks and sources first, where one answers (its
/// default sink is the default output), then ALSA's devices.
std::vector<ofSoundDevice> ofSoundStreamListDevices();

/// Opens and starts a stream of `outputChannels` channels out and `inputChannels` in (each 0 to
/// OF_MAX_SOUND_CHANNELS, not both 0) at `sampleRate` frames a second (8000 to 192000) in buffers of `bufferSize`
/// frames (16 to 8192; the device may give another size, which the callbacks receive), on `device` (an index from
/// ofSoundStreamListDevices, or -1: the default). The buffers go to the application ofStartApp runs (the running
/// one when this is called: call it in setup) and to the audio events. A stream already open is closed first.
/// False, with one OF_ERROR line and no stream, for a value out of range or where no device takes the stream.
bool ofSoundStreamSetup(int outputChannels, int inputChannels, int sampleRate = 44100, int bufferSize = 256,
                        int device = -1);
/// As above, the buffers going to `app` (which must outlive the stream, or close it first) and the events.
bool ofSoundStreamSetup(ofBaseApp* app, int outputChannels, int inputChannels, int sampleRate = 44100,
                        int bufferSize = 256, int device = -1);
/// As above, on the device named `deviceName` (as ofSoundStreamListDevices names it); no such device is one
/// OF_ERROR line.
bool ofSoundStreamSetup(int outputChannels, int inputChannels, int sampleRate, int bufferSize,
                        const std::string& deviceName);
/// Starts the buffers of a stopped stream again.
void ofSoundStreamStart();
/// Stops the buffers (the device is kept: start plays on). On the stream's own thread (inside audioOut), the stream
/// stops after the buffer being filled.
void ofSoundStreamStop();
/// Stops the stream and lets its device go. Called on the stream's own thread, the stream stops after the buffer
/// being filled and the device goes at the next setup, close or the program's end.
void ofSoundStreamClose();
/// The open stream's buffer size in frames (0 without a stream).
int ofSoundStreamBufferSize();
/// The open stream's rate in frames a second (0 without a stream).
int ofSoundStreamSampleRate();
/// How many times the output ran dry since setup: where the device said a buffer came late, where a buffer's
/// callbacks took far too long (twice the buffer's time, and at least 200 ms), and where the buffers fell behind the
/// stream's rate by more than the device holds and a tenth of a second (a mix of very many players, callbacks
/// slower than real time). The first time of each is also one OF_WARNING line.
int ofSoundStreamUnderruns();
/// How many buffers the device holds ahead of the one being filled, for streams set up from now on (2 to 64; 6 by
/// default: 19 to 25 ms from audioOut to the ear in buffers of 256 frames at 48000 Hz on a PulseAudio server, 14 to
/// 19 with 4, 24 to 30 with 8). Fewer is heard sooner, gaps more easily on a busy machine and costs the sound server
/// more time (at 6 about three times what its own buffering of about 130 ms costs); more is the other way round.
/// Out of range is one OF_ERROR line and changes nothing. (The browser's buffers are its own.)
void ofSoundStreamSetBuffersAhead(int buffers);
/// The count ofSoundStreamSetBuffersAhead set.
int ofSoundStreamBuffersAhead();
