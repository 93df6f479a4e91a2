/*
 * Keeps a player's sound, settings and mixer id in a State behind a shared pointer, and turns the
 * player's calls into mixer calls under that id. A load hands the file to a decoder, whose answer
 * may come before or after load returns; a play asked meanwhile is remembered and started by that
 * answer. Settings are stored first and then sent to the mixer, so they reach both sounding voices
 * and later plays. A moved-from player has no State until a load, unload or copy assignment makes
 * one, so the other methods check for null.
 */
#include "ofSoundPlayer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "../core/ofLog.h"
#include "../utils/ofFileOpening.h"
#include "ofSoundMixer.h"
#include "ofSoundStreamForPlayers.h"

// Shared so that a decoder's answer can look for it through a weak pointer; the player itself may
// have moved or gone by then.
struct ofSoundPlayer::State {
    sparkfield::PlayerId id = sparkfield::mixerNewPlayer();
    std::shared_ptr<const sparkfield::DecodedSound> sound;
    sparkfield::VoiceSettings settings;
    bool multiPlay = false;
    bool decoding = false;   // the browser's decoder has the file
    int loads = 0;           // which load a decoder's answer belongs to
    bool playAsked = false;  // play was called while it decoded

    void start();
};

namespace {

// Said once in a run: a play dropped for the voices already sounding.
std::atomic<bool> droppedSaid{false};

// The sound with its samples that are no number (NaN, infinities: a float file may hold them) made silence, with
// one line; the sound itself where every sample is a number.
std::shared_ptr<const sparkfield::DecodedSound> numbersOnly(std::shared_ptr<const sparkfield::DecodedSound> sound,
                                                            const std::string& path) {
    const auto isNone = [](float sample) { return !std::isfinite(sample); };
    if (std::none_of(sound->stereo.begin(), sound->stereo.end(), isNone)) return sound;
    // The decoded sound is const and may be shared, so the zeros are written to a copy.
    auto cleaned = std::make_shared<sparkfield::DecodedSound>(*sound);
    std::replace_if(cleaned->stereo.begin(), cleaned->stereo.end(), isNone, 0.0f);
    ofLogText(OF_ERROR, "ofSoundPlayer::load: " + path +
                            " holds samples that are no number (NaN or infinite); they play as silence");
    return cleaned;
}

// Must come before std::clamp, which hands NaN back unchanged. Infinities pass here and are
// clamped: a volume of plus infinity becomes 1.
bool isNumber(const char* what, float value) {
    if (!std::isnan(value)) return true;
    ofLogf(OF_ERROR, "ofSoundPlayer::%s: the value is no number; nothing changes", what);
    return false;
}

}  // namespace

// A play no stream could make heard is no play: isPlaying says false at once, rather than for ever.
void ofSoundPlayer::State::start() {
    if (!sparkfield::ofOpenStreamForPlayers()) return;
    // The exchange is reached only when mixerPlay refuses, so plays that start leave the one
    // message unspent.
    if (!sparkfield::mixerPlay(id, sound, settings, multiPlay) && !droppedSaid.exchange(true))
        ofLogf(OF_ERROR,
               "ofSoundPlayer::play: %d plays sound already, the most mixed at once; this play and later ones past "
               "the most are dropped",
               sparkfield::mixerMostVoices);
}

ofSoundPlayer::ofSoundPlayer() : state(std::make_shared<State>()) {}

ofSoundPlayer::~ofSoundPlayer() {
    if (state) sparkfield::mixerStop(state->id);
}

// Delegates first, so the copy has a State with its own id before the assignment stops and fills
// it.
ofSoundPlayer::ofSoundPlayer(const ofSoundPlayer& other) : ofSoundPlayer() { *this = other; }

ofSoundPlayer& ofSoundPlayer::operator=(const ofSoundPlayer& other) {
    if (this == &other) return *this;
    if (!state) state = std::make_shared<State>();
    sparkfield::mixerStop(state->id);
    state->sound = other.state ? other.state->sound : nullptr;
    if (other.state) {
        state->settings = other.state->settings;
        state->multiPlay = other.state->multiPlay;
    }
    // With decoding false, an answer still due from this player's earlier load is ignored and
    // cannot replace the sound just taken.
    state->decoding = state->playAsked = false;
    return *this;
}

// The State moves whole, id included, so sounding voices and a pending decode now belong to this
// player.
ofSoundPlayer::ofSoundPlayer(ofSoundPlayer&& other) noexcept : state(std::move(other.state)) {}

ofSoundPlayer& ofSoundPlayer::operator=(ofSoundPlayer&& other) noexcept {
    if (this == &other) return *this;
    // Must precede the move: the old id goes with the old State, and its voices could not be
    // stopped afterwards.
    if (state) sparkfield::mixerStop(state->id);
    state = std::move(other.state);
    return *this;
}

bool ofSoundPlayer::load(const std::string& path) {
    // Also guarantees a State, which the lines below use without a check.
    unload();
    std::FILE* file = sparkfield::ofOpenForReading("ofSoundPlayer::load", path);
    if (!file) return false;
    // Set before the decoder is called: an answer given inside that call would otherwise be
    // dropped as unloaded.
    state->decoding = true;
    // Tells apart two loads that overlap: if load 1 is pending when load 2 begins, answer 1 finds
    // decoding true but loads at 2, and is dropped.
    const int load = ++state->loads;
    // Weak, so a pending decode does not keep a destroyed player's State alive.
    const std::weak_ptr<State> waiting = state;
    sparkfield::platformDecodeSound(
        file, [waiting, load, path](std::shared_ptr<const sparkfield::DecodedSound> sound, const std::string& why) {
            const std::shared_ptr<State> state = waiting.lock();
            if (!state || !state->decoding || state->loads != load) return;  // let go, unloaded or loaded again
            state->decoding = false;
            if (!sound) {
                ofLogText(OF_ERROR, "ofSoundPlayer::load: cannot play " + path + ": " + why);
                return;
            }
            // Stored before start, which passes this sound to the mixer.
            state->sound = numbersOnly(std::move(sound), path);
            if (state->playAsked) state->start();
            state->playAsked = false;
        });
    // True if the answer has already brought a sound or is still awaited; false if the decoder has
    // already failed.
    return isLoaded();
}

void ofSoundPlayer::unload() {
    if (!state) state = std::make_shared<State>();
    sparkfield::mixerStop(state->id);
    state->sound.reset();
    state->decoding = state->playAsked = false;
}

bool ofSoundPlayer::isLoaded() const { return state && (state->sound || state->decoding); }

void ofSoundPlayer::play() {
    if (!state) return;
    if (state->decoding) {
        state->playAsked = true;
        return;
    }
    if (state->sound) state->start();
}

void ofSoundPlayer::stop() {
    if (!state) return;
    sparkfield::mixerStop(state->id);
    // The decode goes on, but its answer will not start the sound.
    state->playAsked = false;
}

void ofSoundPlayer::setPaused(bool paused) {
    if (state) sparkfield::mixerPause(state->id, paused);
}

// A play waiting for the decoder counts as playing, though the mixer has no voice for it yet.
bool ofSoundPlayer::isPlaying() const { return state && (state->playAsked || sparkfield::mixerSounding(state->id)); }

void ofSoundPlayer::setVolume(float volume) {
    if (!state || !isNumber("setVolume", volume)) return;
    state->settings.volume = std::clamp(volume, 0.0f, 1.0f);
    sparkfield::mixerSettle(state->id, state->settings);
}

void ofSoundPlayer::setPan(float pan) {
    if (!state || !isNumber("setPan", pan)) return;
    state->settings.pan = std::clamp(pan, -1.0f, 1.0f);
    sparkfield::mixerSettle(state->id, state->settings);
}

void ofSoundPlayer::setSpeed(float speed) {
    if (!state || !isNumber("setSpeed", speed)) return;
    state->settings.speed = std::clamp(speed, 0.1f, 10.0f);
    sparkfield::mixerSettle(state->id, state->settings);
}

void ofSoundPlayer::setLoop(bool loop) {
    if (!state) return;
    state->settings.loop = loop;
    sparkfield::mixerSettle(state->id, state->settings);
}

void ofSoundPlayer::setMultiPlay(bool multiPlay) {
    // Nothing goes to the mixer: the flag is read only when a play starts, so voices already
    // sounding are unaffected.
    if (state) state->multiPlay = multiPlay;
}

void ofSoundPlayer::setPosition(float position) {
    // The position is not kept in the State, so a later play still starts from the beginning.
    if (state && isNumber("setPosition", position)) sparkfield::mixerSeek(state->id, std::clamp(position, 0.0f, 1.0f));
}

float ofSoundPlayer::getPosition() const {
    return state ? static_cast<float>(sparkfield::mixerPosition(state->id)) : 0.0f;
}

// Without a State, this and the getters below give the same defaults as a new player's settings.
float ofSoundPlayer::getVolume() const { return state ? state->settings.volume : 1.0f; }
float ofSoundPlayer::getPan() const { return state ? state->settings.pan : 0.0f; }
float ofSoundPlayer::getSpeed() const { return state ? static_cast<float>(state->settings.speed) : 1.0f; }
bool ofSoundPlayer::getLoop() const { return state && state->settings.loop; }
bool ofSoundPlayer::getMultiPlay() const { return state && state->multiPlay; }

void ofSoundStopAll() { sparkfield::mixerStopAll(); }

void ofSoundSetVolume(float volume) {
    if (std::isnan(volume)) {
        ofLogf(OF_ERROR, "ofSoundSetVolume: the value is no number; nothing changes");
        return;
    }
    sparkfield::mixerSetMasterVolume(std::clamp(volume, 0.0f, 1.0f));
}

float ofSoundGetVolume() { return sparkfield::mixerMasterVolume(); }
