#pragma once
// The players' voices, mixed into the sound stream's output: each play of a sound is a voice that reads its decoded
// samples at its own speed, volume and pan, resampled to the stream's rate. The frame loop's thread starts, changes
// and stops voices; the stream's thread mixes them. One lock guards the voices, held by either side only for a
// buffer's mix or a few assignments (nothing is decoded or read under it). The voices are kept by player, so that
// starting or stopping one player's costs the same however many others sound.
#include <cstdint>
#include <memory>

#include "../platform/platformSoundFile.h"

namespace sparkfield {

// What a player asks of its voices.
struct VoiceSettings {
    float volume = 1;  // 0 to 1
    float pan = 0;     // -1 left only, 0 both at full, 1 right only
    double speed = 1;  // 0.1 to 10: pitch and tempo together
    bool loop = false;
};

using PlayerId = std::uint64_t;

// A new id for a player, never given before.
PlayerId mixerNewPlayer();
// The most voices mixed at once: beyond them a buffer's mix would take longer than the buffer plays.
constexpr int mixerMostVoices = 1024;

// Starts `sound` from its beginning for `player`: beside its other voices with `overlap`, else in place of them.
// False where that would make more than mixerMostVoices voices (nothing starts).
bool mixerPlay(PlayerId player, std::shared_ptr<const DecodedSound> sound, const VoiceSettings& settings, bool overlap);
// The player's voices take `settings` from their next frame.
void mixerSettle(PlayerId player, const VoiceSettings& settings);
void mixerPause(PlayerId player, bool paused);
// Moves the player's newest voice to `fraction` (0 to 1) of its sound.
void mixerSeek(PlayerId player, double fraction);
// Where the player's newest voice is, 0 to 1 of its sound; 0 without a voice.
double mixerPosition(PlayerId player);
// Whether the player has a voice that has not ended (paused or not).
bool mixerSounding(PlayerId player);
void mixerStop(PlayerId player);
void mixerStopAll();
// The volume every voice is multiplied by, 0 to 1.
void mixerSetMasterVolume(float volume);
float mixerMasterVolume();

// On the stream's thread: adds every voice's next `frames` frames to `output` (`channels` interleaved, at
// `sampleRate`): left and right to the first two channels, their mean to a single one. Voices that end are let go.
void mixerAddVoices(float* output, int frames, int channels, int sampleRate);

}  // namespace sparkfield
