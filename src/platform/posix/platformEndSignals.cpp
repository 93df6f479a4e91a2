#include "../platformEndSignals.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

// Runs in signal context: only async-signal-safe calls.
void onEndSignal(int signal) {
    if (caughtSignal == 0) {
        caughtSignal = signal;
        return;
    }
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(signal, &defaultAction, nullptr);
    raise(signal);
}

}  // namespace

void sparkfield::platformCatchEndSignals() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
            (current.sa_flags & SA_SIGINFO))
            continue;
        struct sigaction catching {};
        catching.sa_handler = onEndSignal;
        sigemptyset(&catching.sa_mask);
        // Without SA_RESTART: a blocking call (an open or a read that waits) fails with EINTR instead of waiting on,
        // so that the program reaches its next frame boundary and ends there.
        catching.sa_flags = 0;
        sigaction(signal, &catching, nullptr);
    }
}

int sparkfield::platformEndSignalCaught() { return caughtSignal; }
