#include "../platformEndSignals.h"

#include <windows.h>

#include <atomic>
#include <csignal>

namespace {

std::atomic<int> caught{0};

// Runs on a thread of its own that Windows starts for the console's event. Ctrl+C and Ctrl+Break are the console's
// interrupts; closing the console, logging off and shutting down are its hang-up, after which Windows ends the
// process as soon as this returns (or some seconds later), so it waits for the program to end on its own.
BOOL WINAPI onConsoleEvent(DWORD event) {
    const bool hangUp = event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
    int expected = 0;
    if (!caught.compare_exchange_strong(expected, hangUp ? 1 /* SIGHUP */ : SIGINT)) return FALSE;
    if (hangUp)
        for (;;) Sleep(INFINITE);
    return TRUE;
}

}  // namespace

// A second interrupt while the first is handled gets Windows' default: the process ends at once.
void sparkfield::platformCatchEndSignals() { SetConsoleCtrlHandler(onConsoleEvent, TRUE); }

int sparkfield::platformEndSignalCaught() { return caught.load(); }
