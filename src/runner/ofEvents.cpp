/*
 * Holds the single event set that raisers and listeners share.
 */
#include "runner/ofEvents.h"

ofAppEventSet appEvents;
