#include "ofLog.h"

#include <cstdarg>
#include <cstdio>

namespace {

int logThreshold = OF_WARNING;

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
    if (!beginLine(level)) return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::putchar('\n');
}

void ofLogText(int level, const std::string& text) {
    if (!beginLine(level)) return;
    std::puts(text.c_str());
}

void ofSetLogThreshold(int level) { logThreshold = level; }
