#pragma once
/// @file
/// Levelled log lines on standard output: "OF_ERROR: message\n". One process-wide threshold (starting at OF_WARNING)
/// decides which levels are written; levels outside 0..4 are written without a prefix when they pass it.
#include <functional>
#include <string>

constexpr int OF_VERBOSE = 0;      ///< detail for finding faults: "OF_VERBOSE: "
constexpr int OF_NOTICE = 1;       ///< what a program reports as it goes: "OF_NOTICE: "
constexpr int OF_WARNING = 2;      ///< something odd that the program survives: "OF_WARNING: " (the threshold's start)
constexpr int OF_ERROR = 3;        ///< a call that failed and did nothing, or returned a neutral result: "OF_ERROR: "
constexpr int OF_FATAL_ERROR = 4;  ///< what the program cannot go on after: "OF_FATAL_ERROR: "

/// Writes `level`'s prefix, the message printf expands from `format` and the arguments, and one newline.
void ofLogf(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
/// Writes `level`'s prefix, `text` as it stands (no format expansion) and one newline.
void ofLogText(int level, const std::string& text);
/// Messages below `level` are dropped from now on (OF_WARNING at the start); any int is accepted.
void ofSetLogThreshold(int level);

/// Where log lines go: a function of the program's that receives each line that passes the threshold, as its
/// level and its message (expanded, with no prefix and no newline added). An empty function puts back the
/// standard-output lines. The channel serves every line up to the end of the process's exit path (the application's
/// exit, exitEvent listeners, global destructors). It may replace or clear the channel while it runs (it finishes
/// as it started); a line it logs itself goes to standard output instead of back into it. Safe to call from any
/// thread.
using ofLogChannel = std::function<void(int level, const std::string& message)>;
/// Sends every log line that passes the threshold to `channel` from now on (an empty one: standard output).
void ofSetLogChannel(ofLogChannel channel);
