#pragma once
// Sound files decoded whole into memory, as the players play them: on the desktop by libsndfile (WAV, FLAC, Ogg
// Vorbis, MP3 and the other formats of Debian's build), before the call returns; in the browser by the browser's own
// decoder, which finishes at a later frame.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sparkfield {

// A sound decoded whole: left and right interleaved (a mono file's one channel on both; of more channels, the first
// two), at its file's rate.
struct DecodedSound {
    std::vector<float> stereo;
    int sampleRate = 0;
    std::size_t frames() const { return stereo.size() / 2; }
};

// The longest sound decoded, in frames: 2^26, about 25 minutes at 44100 frames a second (512 MiB decoded).
constexpr std::size_t platformLongestSound = std::size_t{1} << 26;

// Called once with the decoded sound, or with null and why not (e.g. "it is no sound file libsndfile reads").
using SoundDecoded = std::function<void(std::shared_ptr<const DecodedSound> sound, const std::string& why)>;

// Decodes the sound file open for reading as `file` and closes it; calls `done` once, on the calling thread.
void platformDecodeSound(std::FILE* file, SoundDecoded done);

}  // namespace sparkfield
