#pragma once
// The name the program was started by, without its folder ("sparkfield" for the demo): what the window system's
// own messages are signed with.
#include <string>

namespace sparkfield {

std::string platformProgramName();

}  // namespace sparkfield
