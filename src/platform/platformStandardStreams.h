#pragma once
// Keeps the standard descriptors 0, 1 and 2 open: any that is closed is opened on /dev/null. Otherwise the next
// connection opened (the X display's) takes the lowest free descriptor, and standard output written there would
// corrupt the X protocol stream and hang the program. A line written to a closed stream is then simply lost.

namespace sparkfield {

void platformOpenClosedStandardDescriptors();

}  // namespace sparkfield
