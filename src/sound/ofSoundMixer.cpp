#include "ofSoundMixer.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

struct Voice {
    std::shared_ptr<const sparkfield::DecodedSound> sound;
    sparkfield::VoiceSettings settings;
    double position;  // in the sound's frames
    bool paused;
};

// Every player's voices, its newest last. Made once and never destroyed: a player that is a global of the program's
// may be let go after this unit's own globals are.
struct Voices {
    std::mutex lock;
    std::unordered_map<sparkfield::PlayerId, std::vector<Voice>> byPlayer;
    int count = 0;
};
Voices& all() {
    static Voices* const voices = new Voices;
    return *voices;
}
std::atomic<float> masterVolume{1.0f};
std::atomic<sparkfield::PlayerId> lastPlayer{0};

// The player's newest voice, or null; the voices' lock is held.
Voice* newestOf(sparkfield::PlayerId player) {
    const auto found = all().byPlayer.find(player);
    return found == all().byPlayer.end() || found->second.empty() ? nullptr : &found->second.back();
}

template <typename Change>
void forEachOf(sparkfield::PlayerId player, Change change) {
    Voices& voices = all();
    std::lock_guard<std::mutex> lock(voices.lock);
    const auto found = voices.byPlayer.find(player);
    if (found != voices.byPlayer.end())
        for (Voice& voice : found->second) change(voice);
}

// Adds one voice to the output, reading its sound between frames linearly (past the last frame, the first again for
// a loop); false once it has ended. What the loop reads is held in locals: the output's floats could otherwise be
// the voice's own, as far as the compiler knows, and be read again at every frame.
bool addVoice(Voice& voice, float* output, int frames, int channels, int sampleRate, float master) {
    const float* samples = voice.sound->stereo.data();
    const std::size_t last = voice.sound->frames() - 1;
    const double length = static_cast<double>(last + 1);
    const double step = voice.settings.speed * voice.sound->sampleRate / sampleRate;
    const bool loop = voice.settings.loop;
    const float volume = voice.settings.volume * master;
    const float left = volume * std::min(1.0f, 1.0f - voice.settings.pan);
    const float right = volume * std::min(1.0f, 1.0f + voice.settings.pan);
    double position = voice.position;
    for (int frame = 0; frame < frames; ++frame) {
        if (position >= length) {
            if (!loop) return false;
            position -= length * static_cast<double>(static_cast<long long>(position / length));
        }
        const std::size_t first = static_cast<std::size_t>(position);
        const std::size_t second = first < last ? first + 1 : (loop ? 0 : first);
        const float weight = static_cast<float>(position - static_cast<double>(first));
        const float* a = samples + first * 2;
        const float* b = samples + second * 2;
        const float l = (a[0] + (b[0] - a[0]) * weight) * left;
        const float r = (a[1] + (b[1] - a[1]) * weight) * right;
        float* out = output + static_cast<std::size_t>(frame) * channels;
        if (channels == 1) {
            out[0] += (l + r) * 0.5f;
        } else {
            out[0] += l;
            out[1] += r;
        }
        position += step;
    }
    voice.position = position;
    return true;
}

}  // namespace

sparkfield::PlayerId sparkfield::mixerNewPlayer() { return ++lastPlayer; }

bool sparkfield::mixerPlay(PlayerId player, std::shared_ptr<const DecodedSound> sound, const VoiceSettings& settings,
                           bool overlap) {
    if (!sound || sound->frames() == 0) return true;
    std::vector<Voice> replaced;  // let go outside the lock: the last hold of a sound frees its samples
    Voices& voices = all();
    std::lock_guard<std::mutex> lock(voices.lock);
    std::vector<Voice>& own = voices.byPlayer[player];
    const int left = overlap ? 0 : static_cast<int>(own.size());
    if (voices.count - left >= mixerMostVoices) return false;
    if (!overlap) replaced.swap(own);
    voices.count += 1 - left;
    own.push_back({std::move(sound), settings, 0.0, false});
    return true;
}

void sparkfield::mixerSettle(PlayerId player, const VoiceSettings& settings) {
    forEachOf(player, [&](Voice& voice) { voice.settings = settings; });
}

void sparkfield::mixerPause(PlayerId player, bool paused) {
    forEachOf(player, [&](Voice& voice) { voice.paused = paused; });
}

void sparkfield::mixerSeek(PlayerId player, double fraction) {
    Voices& voices = all();
    std::lock_guard<std::mutex> lock(voices.lock);
    if (Voice* voice = newestOf(player)) voice->position = fraction * static_cast<double>(voice->sound->frames());
}

double sparkfield::mixerPosition(PlayerId player) {
    Voices& voices = all();
    std::lock_guard<std::mutex> lock(voices.lock);
    const Voice* voice = newestOf(player);
    if (!voice) return 0.0;
    return std::min(1.0, voice->position / static_cast<double>(voice->sound->frames()));
}

bool sparkfield::mixerSounding(PlayerId player) {
    Voices& voices = all();
    std::lock_guard<std::mutex> lock(voices.lock);
    return newestOf(player) != nullptr;
}

void sparkfield::mixerStop(PlayerId player) {
    std::vector<Voice> stopped;  // let go outside the lock: the last hold of a sound frees its samples
    Voices& voices = all();
    std::lock_guard<std::mutex> lock(voices.lock);
    const auto found = voices.byPlayer.find(player);
    if (found == voices.byPlayer.end()) return;
    stopped.swap(found->second);
    voices.byPlayer.erase(found);
    voices.count -= static_cast<int>(stopped.size());
}

void sparkfield::mixerStopAll() {
    std::unordered_map<PlayerId, std::vector<Voice>> stopped;
    Voices& voices = all();
    std::lock_guard<std::mutex> lock(voices.lock);
    stopped.swap(voices.byPlayer);
    voices.count = 0;
}

void sparkfield::mixerSetMasterVolume(float volume) { masterVolume.store(volume); }

float sparkfield::mixerMasterVolume() { return masterVolume.load(); }

void sparkfield::mixerAddVoices(float* output, int frames, int channels, int sampleRate) {
    if (channels < 1 || sampleRate < 1) return;
    const float master = masterVolume.load();
    Voices& voices = all();
    std::lock_guard<std::mutex> lock(voices.lock);
    // A player whose voices all ended keeps its empty place until it plays or stops again: this thread frees no
    // memory.
    for (auto& entry : voices.byPlayer) {
        std::vector<Voice>& own = entry.second;
        const auto ended = std::remove_if(own.begin(), own.end(), [&](Voice& voice) {
            return !voice.paused && !addVoice(voice, output, frames, channels, sampleRate, master);
        });
        voices.count -= static_cast<int>(own.end() - ended);
        own.erase(ended, own.end());
    }
}
