#pragma once
// The operating system's clocks and sleep: a monotonic millisecond clock truncated to 32 bits (it wraps after
// about 49.7 days), the same clock in microseconds, the milliseconds since the system started (a seed that changes
// from run to run) and a blocking sleep.
#include <cstdint>

namespace sparkfield {

std::uint32_t platformMillis();
// The same monotonic clock in microseconds, whole (it does not wrap).
std::uint64_t platformMicros();
std::uint32_t platformTickCount();
// Blocks the calling thread for the whole period, resuming after signals; nothing for 0 or less.
void platformSleepMillis(int milliseconds);

}  // namespace sparkfield
