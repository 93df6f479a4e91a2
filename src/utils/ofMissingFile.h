#pragma once
// The line a program meets when a file it names cannot be opened: the reason, and for a relative path the folders it
// was looked for from, so that a file meant for the data folder but named without ofDataPath is found at once.
#include <string>

namespace sparkfield {

// "<what>: cannot open <path> (<reason>[; a relative path starts in the working directory, W, and the data folder
// is W/data])", with the reason errno gave the failed opening.
std::string ofCannotOpenLine(const char* what, const std::string& path, int openError);

}  // namespace sparkfield
