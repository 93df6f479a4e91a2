#pragma once
/// @file
/// Levelled log lines on standard output: "OF_ERROR: message\n". One process-wide threshold (starting at OF_WARNING)
/// decides which levels are written; levels outside 0..4 are written without a prefix when they pass it.
#include <functional>
#include <string>

constexpr int OF_VERBOSE = 0;
constexpr int OF_NOTICE = 1;
constexpr int OF_WARNING = 2;
constexpr int OF_ERROR = 3;
constexpr int OF_FATAL_ERROR = 4;

/// Writes the level's prefix, the printf-expanded message and one newline.
void ofLogf(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// Writes the level's prefix, the text as it stands (no format expansion) and one newline.
void ofLogText(int level, const std::string& text);
/// Messages below this level are dropped from now on; any int is accepted.
void ofSetLogThreshold(int level);

/// Where log lines go: a function of the program's that receives each line that passes the threshold, as its
/// level and its message (expanded, with no prefix and no newline added). An empty function puts back the
/// standard-output lines. The channel serves every line up to the end of the process's exit path (the application's
/// exit, exitEvent listeners, global destructors). It may replace or clear the channel while it runs (it finishes
/// as it started); a line it logs itself goes to standard output instead of back into it. Safe to call from any
/// thread.
using ofLogChannel = std::function<void(int level, const std::string& message)>;
void ofSetLogChannel(ofLogChannel channel);
