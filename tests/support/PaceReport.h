#pragma once
// A program's output without the sound stream's report of falling behind its rate: on a busy machine (or under the
// sanitizers) a stream may rightly say it, and it tells how busy the machine is, not what the program did.
#include <string>

inline std::string withoutPaceReport(std::string output) {
    const std::string report = "OF_WARNING: ofSoundStream: the stream fell behind its rate";
    const std::size_t at = output.find(report);
    if (at != std::string::npos) output.erase(at, output.find('\n', at) + 1 - at);
    return output;
}
