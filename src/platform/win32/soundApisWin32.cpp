#include "../desktop/soundApis.h"

// WASAPI first (Windows' own since Vista; Wine's too), then DirectSound.
const std::vector<RtAudio::Api>& sparkfield::soundApisInOrder() {
    static const std::vector<RtAudio::Api> apis = {RtAudio::WINDOWS_WASAPI, RtAudio::WINDOWS_DS};
    return apis;
}

// Neither writes to the standard error stream of its own.
void sparkfield::quietSoundApis() {}
