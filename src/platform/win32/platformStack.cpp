/*
 * Tells whether an address lies in the calling thread's stack, high end excluded.
 */
#include "../platformStack.h"

#include <windows.h>

#include <cstdint>

bool sparkfield::platformOnThisThreadsStack(const void* address) {
    ULONG_PTR low = 0, high = 0;
    GetCurrentThreadStackLimits(&low, &high);
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    return at >= low && at < high;
}
