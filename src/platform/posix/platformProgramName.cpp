#include "../platformProgramName.h"

#include <errno.h>

// The C library keeps the last part of argv[0] from before main, so no argument needs handing down.
std::string sparkfield::platformProgramName() { return program_invocation_short_name; }
