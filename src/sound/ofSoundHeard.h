#pragma once
// What the sound stream sends out, kept for the spectrum and the level: the stream's thread hands over each buffer
// as it goes to the device; the readers copy the last frames out. The stream's thread never waits for a reader: a
// buffer that comes while one copies is left out.

namespace sparkfield {

// On the stream's thread, after each buffer's mix: its `frames` frames of `channels` interleaved samples.
void soundHeard(const float* samples, int frames, int channels);
// What was heard is let go: silence from now on (a stream set up or closed).
void soundHeardForget();

}  // namespace sparkfield
