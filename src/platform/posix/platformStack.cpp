/*
 * Tests an address against the bounds of the calling thread's stack; where pthread cannot give
 * them, the answer is false.
 */
#include "../platformStack.h"

#include <cstdint>
#ifdef __EMSCRIPTEN__
#include <emscripten/stack.h>
#else
#include <pthread.h>
#endif

bool sparkfield::platformOnThisThreadsStack(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
#ifdef __EMSCRIPTEN__
    // The stack grows down from its base to its end.
    return at >= emscripten_stack_get_end() && at < emscripten_stack_get_base();
#else
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return false;
    void* lowest = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
    // The attributes may own memory, so they are destroyed whether or not the bounds were read.
    pthread_attr_destroy(&attributes);
    const auto low = reinterpret_cast<std::uintptr_t>(lowest);
    // The upper end is excluded: for 0x1000 bytes from 0x7000, 0x7fff is inside and 0x8000 is not.
    return known && at >= low && at < low + size;
#endif
}
