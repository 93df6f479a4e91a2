#include "ofSoundMixer.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>

namespace {

struct Voice {
    sparkfield::PlayerId player;
    std::shared_ptr<const sparkfield::DecodedSound> sound;
    sparkfield::VoiceSettings settings;
    double position;  // in the sound's frames
    bool paused;
};

std::mutex voicesLock;
std::vector<Voice> voices;  // the newest of a player's voices last
std::atomic<float> masterVolume{1.0f};
std::atomic<sparkfield::PlayerId> lastPlayer{0};

// The player's newest voice, or null.
Voice* newestOf(sparkfield::PlayerId player) {
    for (auto voice = voices.rbegin(); voice != voices.rend(); ++voice)
        if (voice->player == player) return &*voice;
    return nullptr;
}

template <typename Change>
void forEachOf(sparkfield::PlayerId player, Change change) {
    std::lock_guard<std::mutex> lock(voicesLock);
    for (Voice& voice : voices)
        if (voice.player == player) change(voice);
}

// The sample of `channel` at `position` frames into the sound, between frames linearly; past the end, the
// beginning again for a loop and silence otherwise.
float sampleAt(const sparkfield::DecodedSound& sound, double position, int channel, bool loop) {
    const std::size_t frames = sound.frames();
    const std::size_t first = static_cast<std::size_t>(position);
    std::size_t second = first + 1;
    if (second >= frames) second = loop ? 0 : first;
    const float weight = static_cast<float>(position - static_cast<double>(first));
    const float a = sound.stereo[first * 2 + channel], b = sound.stereo[second * 2 + channel];
    return a + (b - a) * weight;
}

// Adds one voice to the output; false once it has ended.
bool addVoice(Voice& voice, float* output, int frames, int channels, int sampleRate, float master) {
    const sparkfield::DecodedSound& sound = *voice.sound;
    const double length = static_cast<double>(sound.frames());
    const double step = voice.settings.speed * sound.sampleRate / sampleRate;
    const float volume = voice.settings.volume * master;
    const float left = volume * std::min(1.0f, 1.0f - voice.settings.pan);
    const float right = volume * std::min(1.0f, 1.0f + voice.settings.pan);
    double position = voice.position;
    for (int frame = 0; frame < frames; ++frame) {
        if (position >= length) {
            if (!voice.settings.loop) return false;
            position -= length * static_cast<double>(static_cast<long long>(position / length));
        }
        const float l = sampleAt(sound, position, 0, voice.settings.loop) * left;
        const float r = sampleAt(sound, position, 1, voice.settings.loop) * right;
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

void sparkfield::mixerPlay(PlayerId player, std::shared_ptr<const DecodedSound> sound, const VoiceSettings& settings,
                           bool overlap) {
    if (!sound || sound->frames() == 0) return;
    Voice voice{player, std::move(sound), settings, 0.0, false};
    std::lock_guard<std::mutex> lock(voicesLock);
    if (!overlap)
        voices.erase(std::remove_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.player == player; }),
                     voices.end());
    voices.push_back(std::move(voice));
}

void sparkfield::mixerSettle(PlayerId player, const VoiceSettings& settings) {
    forEachOf(player, [&](Voice& voice) { voice.settings = settings; });
}

void sparkfield::mixerPause(PlayerId player, bool paused) {
    forEachOf(player, [&](Voice& voice) { voice.paused = paused; });
}

void sparkfield::mixerSeek(PlayerId player, double fraction) {
    std::lock_guard<std::mutex> lock(voicesLock);
    if (Voice* voice = newestOf(player)) voice->position = fraction * static_cast<double>(voice->sound->frames());
}

double sparkfield::mixerPosition(PlayerId player) {
    std::lock_guard<std::mutex> lock(voicesLock);
    const Voice* voice = newestOf(player);
    if (!voice) return 0.0;
    return std::min(1.0, voice->position / static_cast<double>(voice->sound->frames()));
}

bool sparkfield::mixerSounding(PlayerId player) {
    std::lock_guard<std::mutex> lock(voicesLock);
    return newestOf(player) != nullptr;
}

void sparkfield::mixerStop(PlayerId player) {
    std::vector<Voice> stopped;  // let go outside the lock: the last hold of a sound frees its samples
    {
        std::lock_guard<std::mutex> lock(voicesLock);
        const auto end = std::stable_partition(voices.begin(), voices.end(),
                                               [&](const Voice& voice) { return voice.player != player; });
        std::move(end, voices.end(), std::back_inserter(stopped));
        voices.erase(end, voices.end());
    }
}

void sparkfield::mixerStopAll() {
    std::vector<Voice> stopped;
    {
        std::lock_guard<std::mutex> lock(voicesLock);
        stopped.swap(voices);
    }
}

void sparkfield::mixerSetMasterVolume(float volume) { masterVolume.store(volume); }

float sparkfield::mixerMasterVolume() { return masterVolume.load(); }

void sparkfield::mixerAddVoices(float* output, int frames, int channels, int sampleRate) {
    if (channels < 1 || sampleRate < 1) return;
    const float master = masterVolume.load();
    std::lock_guard<std::mutex> lock(voicesLock);
    voices.erase(std::remove_if(voices.begin(), voices.end(),
                                [&](Voice& voice) {
                                    return !voice.paused &&
                                           !addVoice(voice, output, frames, channels, sampleRate, master);
                                }),
                 voices.end());
}
