#include <emscripten/emscripten.h>

#include <cstring>
#include <map>
#include <vector>

#include "../platformSoundFile.h"

// clang-format off
// The browser's own decoder (decodeAudioData, on an offline context at 44100 Hz, which it resamples to) decodes the
// file's bytes; its promise hands the samples back at a later turn of the page's loop.
EM_JS(void, sparkfield_web_decode, (int id, const unsigned char* bytes, int size), {
    var copy = HEAPU8.slice(bytes, bytes + size).buffer;
    var failed = function() {
        try {
            _sparkfield_web_sound_decoded(id, 0, 0);
        } catch (e) {
        }
    };
    var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    if (!Offline) {
        setTimeout(failed, 0);
        return;
    }
    Module.sparkfieldDecoder = Module.sparkfieldDecoder || new Offline(2, 1, 44100);
    Module.sparkfieldDecoder.decodeAudioData(copy).then(function(sound) {
        try {
            var samples = _sparkfield_web_sound_decoded(id, sound.length, sound.sampleRate);
            if (!samples) return;
            var left = sound.getChannelData(0);
            var right = sound.numberOfChannels > 1 ? sound.getChannelData(1) : left;
            var base = samples >> 2;
            for (var frame = 0; frame < sound.length; ++frame) {
                HEAPF32[base + 2 * frame] = left[frame];
                HEAPF32[base + 2 * frame + 1] = right[frame];
            }
            _sparkfield_web_sound_filled(id);
        } catch (e) {
            // the program ended meanwhile
        }
    }, failed);
});
// clang-format on

namespace {

// The largest file handed to the browser's decoder.
constexpr std::size_t largestFile = std::size_t{256} << 20;

struct Decoding {
    sparkfield::SoundDecoded done;
    std::shared_ptr<sparkfield::DecodedSound> sound;
};
std::map<int, Decoding> decodings;
int lastDecoding = 0;

// Whether the bytes begin as a WAV, FLAC, Ogg or MP3 file does (an MP3 with its ID3 tag or at a frame).
bool looksLikeSound(const std::vector<unsigned char>& bytes) {
    auto startsWith = [&](const char* text, std::size_t at = 0) {
        const std::size_t length = std::strlen(text);
        return bytes.size() >= at + length && std::memcmp(bytes.data() + at, text, length) == 0;
    };
    return (startsWith("RIFF") && startsWith("WAVE", 8)) || startsWith("fLaC") || startsWith("OggS") ||
           startsWith("ID3") || (bytes.size() >= 2 && bytes[0] == 0xff && (bytes[1] & 0xe0) == 0xe0);
}

}  // namespace

// The decoder's answer: room for `frames` stereo frames at `rate`, or null (where it could not decode, or the sound
// is too long: the player is told why).
extern "C" EMSCRIPTEN_KEEPALIVE float* sparkfield_web_sound_decoded(int id, int frames, int rate) {
    const auto found = decodings.find(id);
    if (found == decodings.end()) return nullptr;
    std::string why;
    if (frames <= 0) why = "the browser cannot decode it";
    if (static_cast<std::size_t>(frames) > sparkfield::platformLongestSound)
        why = "it is longer than " + std::to_string(sparkfield::platformLongestSound) + " frames";
    if (!why.empty()) {
        const sparkfield::SoundDecoded done = std::move(found->second.done);
        decodings.erase(found);
        done(nullptr, why);
        return nullptr;
    }
    found->second.sound = std::make_shared<sparkfield::DecodedSound>();
    found->second.sound->sampleRate = rate;
    found->second.sound->stereo.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    return found->second.sound->stereo.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE void sparkfield_web_sound_filled(int id) {
    const auto found = decodings.find(id);
    if (found == decodings.end()) return;
    Decoding decoding = std::move(found->second);
    decodings.erase(found);
    decoding.done(std::move(decoding.sound), "");
}

void sparkfield::platformDecodeSound(std::FILE* file, SoundDecoded done) {
    std::vector<unsigned char> bytes;
    unsigned char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && bytes.size() <= largestFile)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    if (bytes.size() > largestFile) {
        done(nullptr, "it is larger than " + std::to_string(largestFile >> 20) + " MiB");
        return;
    }
    if (!looksLikeSound(bytes)) {
        done(nullptr, "it is no WAV, FLAC, Ogg Vorbis or MP3 file");
        return;
    }
    const int id = ++lastDecoding;
    decodings[id] = {std::move(done), nullptr};
    sparkfield_web_decode(id, bytes.data(), static_cast<int>(bytes.size()));
}
