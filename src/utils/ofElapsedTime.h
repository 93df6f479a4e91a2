#pragma once
/// @file
/// Elapsed time since the process started or since the last ofResetElapsedTime, from a 32-bit millisecond clock.
/// Differences wrap modulo 2^32 and read as signed: after 2^31 ms they turn negative, after 2^32 ms they restart.
#include <cstdint>

/// Starts the elapsed time again from 0.
void ofResetElapsedTime();
/// Milliseconds since the start or the last reset.
int ofElapsedMillis();
/// Seconds since the start or the last reset, in milliseconds' steps.
float ofElapsedSeconds();
/// Blocks the calling thread for `milliseconds`; nothing for 0 or less.
void ofPauseMillis(int milliseconds);

/// Milliseconds from the clock reading `start` to the reading `now`, wrapping as the file's note says: the
/// arithmetic behind ofElapsedMillis.
int ofMillisBetween(std::uint32_t start, std::uint32_t now);
/// The same span from `start` to `now` in seconds: the arithmetic behind ofElapsedSeconds.
float ofSecondsBetween(std::uint32_t start, std::uint32_t now);
