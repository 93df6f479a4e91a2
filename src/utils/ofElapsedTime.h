#pragma once
/// @file
/// Elapsed time since the process started or since the last ofResetElapsedTime, from a 32-bit millisecond clock.
/// Differences wrap modulo 2^32 and read as signed: after 2^31 ms they turn negative, after 2^32 ms they restart.
#include <cstdint>

void ofResetElapsedTime();
int ofElapsedMillis();
float ofElapsedSeconds();
/// Blocks the calling thread for the milliseconds given; nothing for 0 or less.
void ofPauseMillis(int milliseconds);

/// The arithmetic behind both readings, for a start and a current reading of the millisecond clock.
int ofMillisBetween(std::uint32_t start, std::uint32_t now);
float ofSecondsBetween(std::uint32_t start, std::uint32_t now);
