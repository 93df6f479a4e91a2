#include <alsa/asoundlib.h>

#include "../desktop/soundApis.h"

namespace {

// alsa-lib writes its own complaints to the standard error stream: two dozen lines for each query on a machine with
// no sound card. What fails is said in the layer's one line instead.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// A sound server first (PulseAudio, or PipeWire's pulse server), then ALSA's devices.
const std::vector<RtAudio::Api>& sparkfield::soundApisInOrder() {
    static const std::vector<RtAudio::Api> apis = {RtAudio::LINUX_PULSE, RtAudio::LINUX_ALSA};
    return apis;
}

void sparkfield::quietSoundApis() { snd_lib_error_set_handler(quietAlsa); }
