#include "ofLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <utility>

#include "../platform/platformStandardStreams.h"

namespace {

std::atomic<int> logThreshold{OF_WARNING};

using SharedChannel = std::shared_ptr<const ofLogChannel>;

// The program's channel, null until a program routes the lines elsewhere. The holder is made on first use (so it
// exists for lines written during static initialisation) and never destroyed, so that a channel serves every line
// up to the end of exit processing, the shutdown handler's and the global destructors' included.
SharedChannel& channelHolder() {
    static SharedChannel* holder = new SharedChannel;
    return *holder;
}

SharedChannel currentChannel() { return std::atomic_load(&channelHolder()); }

// Lines a channel writes while it runs go to standard output: a channel that logs cannot call itself without end.
thread_local bool insideChannel = false;

// The channel to take a line, or null when it goes to standard output. A channel that is replaced or cleared while
// it runs stays alive until it returns: the caller holds it.
SharedChannel channelFor(int level) {
    if (level < logThreshold.load(std::memory_order_relaxed) || insideChannel) return nullptr;
    SharedChannel channel = currentChannel();
    return channel && *channel ? channel : nullptr;
}

void sendTo(const SharedChannel& channel, int level, const std::string& message) {
    struct Inside {
        Inside() { insideChannel = true; }
        ~Inside() { insideChannel = false; }
    } inside;
    (*channel)(level, message);
}

// Returns false when the level is below the threshold; otherwise writes the level's prefix, if it has one.
bool beginLine(int level) {
    static const char* const prefixes[] = {
        "OF_VERBOSE: ", "OF_NOTICE: ", "OF_WARNING: ", "OF_ERROR: ", "OF_FATAL_ERROR: "};
    if (level < logThreshold.load(std::memory_order_relaxed)) return false;
    if (level >= OF_VERBOSE && level <= OF_FATAL_ERROR) std::fputs(prefixes[level], stdout);
    return true;
}

}  // namespace

void ofLogf(int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (const SharedChannel channel = channelFor(level)) {
        va_list measure;
        va_copy(measure, args);
        const int length = std::vsnprintf(nullptr, 0, format, measure);
        va_end(measure);
        std::string message(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
        if (length > 0) std::vsnprintf(message.data(), message.size() + 1, format, args);
        sendTo(channel, level, message);
    } else {
        // One line whole, whatever other threads write (the sound stream's logs from its own).
        sparkfield::platformLockStandardOutput();
        if (beginLine(level)) {
            std::vprintf(format, args);
            std::putchar('\n');
        }
        sparkfield::platformUnlockStandardOutput();
    }
    va_end(args);
}

void ofLogText(int level, const std::string& text) {
    if (const SharedChannel channel = channelFor(level)) {
        sendTo(channel, level, text);
    } else {
        sparkfield::platformLockStandardOutput();
        if (beginLine(level)) std::puts(text.c_str());
        sparkfield::platformUnlockStandardOutput();
    }
}

void ofSetLogThreshold(int level) { logThreshold.store(level, std::memory_order_relaxed); }

void ofSetLogChannel(ofLogChannel newChannel) {
    SharedChannel replacement = newChannel ? std::make_shared<const ofLogChannel>(std::move(newChannel)) : nullptr;
    std::atomic_store(&channelHolder(), std::move(replacement));
}
