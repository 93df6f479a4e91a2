#include "../desktop/soundApis.h"

// DirectSound first: Windows runs it over its own audio engine on every version, and Wine over its sound server,
// where RtAudio's WASAPI client cannot start its stream under Wine 8. Then WASAPI.
const std::vector<RtAudio::Api>& sparkfield::soundApisInOrder() {
    static const std::vector<RtAudio::Api> apis = {RtAudio::WINDOWS_DS, RtAudio::WINDOWS_WASAPI};
    return apis;
}

// Neither writes to the standard error stream of its own.
void sparkfield::quietSoundApis() {}
