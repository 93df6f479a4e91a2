#include "../platformTime.h"

#include <windows.h>

namespace {

// Sleeps and the multimedia clock keep to a millisecond while the program runs, not to the system's default tick
// of about 15.6 ms.
const bool fineTimer = timeBeginPeriod(1) == TIMERR_NOERROR;

}  // namespace

std::uint32_t sparkfield::platformMillis() {
    (void)fineTimer;
    return timeGetTime();
}

std::uint64_t sparkfield::platformMicros() {
    static const LONGLONG perSecond = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return frequency.QuadPart;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const auto counted = static_cast<std::uint64_t>(now.QuadPart), second = static_cast<std::uint64_t>(perSecond);
    return counted / second * 1000000u + counted % second * 1000000u / second;
}

std::uint32_t sparkfield::platformTickCount() { return GetTickCount(); }

void sparkfield::platformSleepMillis(int milliseconds) {
    if (milliseconds > 0) Sleep(static_cast<DWORD>(milliseconds));
}
