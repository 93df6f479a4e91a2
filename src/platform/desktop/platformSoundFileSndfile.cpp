/*
 * Decodes a sound file with libsndfile into interleaved stereo floats at the file's own rate, then
 * hands the result to a callback before returning. The decoder gives back a reason in words, empty
 * on success, and that alone decides whether the callback gets the sound or null.
 */
#include <sndfile.h>

#include "../platformSoundFile.h"

namespace {

// How many frames are read at a time: the file's length is what the decoder finds, not what its header claims.
constexpr sf_count_t chunkFrames = 4096;
constexpr int mostChannels = 256;
constexpr int lowestRate = 1000, highestRate = 768000;

std::string decode(std::FILE* file, sparkfield::DecodedSound& sound) {
    SF_INFO info{};
    // SF_FALSE leaves the descriptor open at sf_close: it belongs to `file`, which
    // platformDecodeSound closes.
    SNDFILE* sndfile = sf_open_fd(fileno(file), SFM_READ, &info, SF_FALSE);
    if (!sndfile) return "it is no sound file libsndfile reads (" + std::string(sf_strerror(nullptr)) + ")";
    std::string why;
    if (info.channels < 1 || info.channels > mostChannels) {
        why = "it claims " + std::to_string(info.channels) + " channels (1 to " + std::to_string(mostChannels) +
              " are read)";
    } else if (info.samplerate < lowestRate || info.samplerate > highestRate) {
        why = "it claims " + std::to_string(info.samplerate) + " frames a second (" + std::to_string(lowestRate) +
              " to " + std::to_string(highestRate) + " are played)";
    } else {
        sound.sampleRate = info.samplerate;
        // Sized after the channel check, which bounds it at 4096 * 256 floats.
        std::vector<float> chunk(static_cast<std::size_t>(chunkFrames) * info.channels);
        for (;;) {
            const sf_count_t got = sf_readf_float(sndfile, chunk.data(), chunkFrames);
            if (got <= 0) break;
            // Checked before the chunk is appended, so the sound never grows past the limit.
            if (sound.frames() + static_cast<std::size_t>(got) > sparkfield::platformLongestSound) {
                why = "it is longer than " + std::to_string(sparkfield::platformLongestSound) + " frames";
                break;
            }
            for (sf_count_t frame = 0; frame < got; ++frame) {
                const float* in = &chunk[static_cast<std::size_t>(frame) * info.channels];
                // Mono goes to both sides; of more than two channels the first two are kept.
                sound.stereo.push_back(in[0]);
                sound.stereo.push_back(info.channels > 1 ? in[1] : in[0]);
            }
        }
        if (why.empty() && sound.frames() == 0) why = "it holds no sound";
        // A read of 0 frames may be the end or an error, and only sf_error tells them apart.
        if (why.empty() && sf_error(sndfile) != SF_ERR_NO_ERROR) why = sf_strerror(sndfile);
    }
    sf_close(sndfile);
    return why;
}

}  // namespace

void sparkfield::platformDecodeSound(std::FILE* file, SoundDecoded done) {
    auto sound = std::make_shared<DecodedSound>();
    const std::string why = decode(file, *sound);
    std::fclose(file);
    if (why.empty()) {
        sound->stereo.shrink_to_fit();
        done(std::move(sound), why);
    } else {
        done(nullptr, why);
    }
}
