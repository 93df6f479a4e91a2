/*
 * Measures time as the difference between a platform millisecond reading and one shared start
 * reading, which a reset replaces for milliseconds and seconds alike.
 */
#include "ofElapsedTime.h"

#include "../platform/platformTime.h"

namespace {

std::uint32_t startMillis = sparkfield::platformMillis();

}  // namespace

// Unsigned subtraction carries across the clock's wrap: from 4294967290 to 10 is 16.
int ofMillisBetween(std::uint32_t start, std::uint32_t now) { return static_cast<std::int32_t>(now - start); }

float ofSecondsBetween(std::uint32_t start, std::uint32_t now) {
    return static_cast<float>(ofMillisBetween(start, now) / 1000.0);
}

void ofResetElapsedTime() { startMillis = sparkfield::platformMillis(); }

int ofElapsedMillis() { return ofMillisBetween(startMillis, sparkfield::platformMillis()); }

float ofElapsedSeconds() { return ofSecondsBetween(startMillis, sparkfield::platformMillis()); }
void ofPauseMillis(int milliseconds) { sparkfield::platformSleepMillis(milliseconds); }
