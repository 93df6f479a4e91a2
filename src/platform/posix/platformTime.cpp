/*
 * Reads the POSIX clocks as whole microseconds, from which the millisecond values are cut down,
 * and sleeps by repeating nanosleep on what is left.
 */
#include "../platformTime.h"

#include <cerrno>
#include <ctime>

namespace {

std::uint64_t microsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000u;
}

std::uint32_t millisOf(clockid_t clock) { return static_cast<std::uint32_t>(microsOf(clock) / 1000u); }

}  // namespace

std::uint32_t sparkfield::platformMillis() { return millisOf(CLOCK_MONOTONIC); }

std::uint64_t sparkfield::platformMicros() { return microsOf(CLOCK_MONOTONIC); }

// CLOCK_BOOTTIME also counts the time the system was suspended.
std::uint32_t sparkfield::platformTickCount() { return millisOf(CLOCK_BOOTTIME); }

void sparkfield::platformSleepMillis(int milliseconds) {
    if (milliseconds <= 0) return;
    // 1500 ms becomes 1 s and 500000000 ns, as nanosleep refuses a nanosecond part of a whole
    // second.
    timespec remaining{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&remaining, &remaining) == -1 && errno == EINTR) {
    }
}
