#include "ofLog.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace {

int logThreshold = OF_WARNING;

// Empty until a program routes the lines elsewhere; left to its first use, so that it exists for messages written
// during static initialisation too.
ofLogChannel& channel() {
    static ofLogChannel programChannel;
    return programChannel;
}

// Returns false when the level is below the threshold; otherwise writes the level's prefix, if it has one.
bool beginLine(int level) {
    static const char* const prefixes[] = {
        "OF_VERBOSE: ", "OF_NOTICE: ", "OF_WARNING: ", "OF_ERROR: ", "OF_FATAL_ERROR: "};
    if (level < logThreshold) return false;
    if (level >= OF_VERBOSE && level <= OF_FATAL_ERROR) std::fputs(prefixes[level], stdout);
    return true;
}

}  // namespace

void ofLogf(int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (level >= logThreshold && channel()) {
        va_list measure;
        va_copy(measure, args);
        const int length = std::vsnprintf(nullptr, 0, format, measure);
        va_end(measure);
        std::string message(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
        if (length > 0) std::vsnprintf(message.data(), message.size() + 1, format, args);
        channel()(level, message);
    } else if (beginLine(level)) {
        std::vprintf(format, args);
        std::putchar('\n');
    }
    va_end(args);
}

void ofLogText(int level, const std::string& text) {
    if (level >= logThreshold && channel()) {
        channel()(level, text);
    } else if (beginLine(level)) {
        std::puts(text.c_str());
    }
}

void ofSetLogThreshold(int level) { logThreshold = level; }

void ofSetLogChannel(ofLogChannel newChannel) { channel() = std::move(newChannel); }
