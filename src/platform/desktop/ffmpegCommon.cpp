/*
 * Silences FFmpeg's global log and turns its error codes into text for the reader and writer.
 */
#include "ffmpegCommon.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace sparkfield {

void ffmpegQuiet() { av_log_set_level(AV_LOG_QUIET); }

std::string ffmpegError(int code) {
    char words[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, words, sizeof words);
    return words;
}

}  // namespace sparkfield
