#pragma once
// Which of RtAudio's sound APIs the desktop's stream asks, in order, on the operating system it is built for; and
// the quieting of what an API's own library writes to the standard error stream, done once before the first is
// asked.
#include <RtAudio.h>

#include <vector>

namespace sparkfield {

const std::vector<RtAudio::Api>& soundApisInOrder();
void quietSoundApis();

}  // namespace sparkfield
