#pragma once
// Keeps the standard descriptors 0, 1 and 2 open: any that is closed is opened on /dev/null. Otherwise the next
// connection opened (the X display's) takes the lowest free descriptor, and standard output written there would
// corrupt the X protocol stream and hang the program. A line written to a closed stream is then simply lost.

namespace sparkfield {

void platformOpenClosedStandardDescriptors();
// Holds standard output for the calling thread while it writes a line whole; other threads' writes wait.
void platformLockStandardOutput();
void platformUnlockStandardOutput();

}  // namespace sparkfield
