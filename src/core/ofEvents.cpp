/*
 * Defines the single appEvents object that the header declares extern.
 */
#include "ofEvents.h"

ofAppEventSet appEvents;
