/*
 * Ends the process through std::exit, so static destructors still run.
 */
#include "../platformProcessEnd.h"

#include <cstdlib>

void sparkfield::platformEndProcess(int status) { std::exit(status); }
