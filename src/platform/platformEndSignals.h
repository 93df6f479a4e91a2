#pragma once
// The signals that ask a program to end (SIGTERM, SIGINT, SIGHUP), caught so that the program can end in order on
// its own thread instead of at once. Only signals left at their default action are caught: one the program or its
// parent ignores (nohup) or handles itself stays as it is. A call that waits when the signal comes is interrupted
// (EINTR), so that a program blocked in one still reaches the end of its frame. A second such signal, while the
// first is being handled, ends the process at once, by the signal's default action.

namespace sparkfield {

void platformCatchEndSignals();
// The number of the first end signal caught, or 0.
int platformEndSignalCaught();

}  // namespace sparkfield
