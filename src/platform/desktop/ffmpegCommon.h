#pragma once
// What the FFmpeg reader and writer share: FFmpeg's own log kept quiet (the layer says what went wrong in its own
// lines) and its error codes in words.
#include <string>

namespace sparkfield {

void ffmpegQuiet();
std::string ffmpegError(int code);

}  // namespace sparkfield
