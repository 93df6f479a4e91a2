/*
 * Replaces the global operator new and delete with malloc and free, counting requests in atomics
 * so that threads can allocate at once.
 */
#include "support/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};
std::atomic<long> bytes{0};

}  // namespace

long allocationCount() { return allocations; }

long allocatedBytes() { return bytes; }

void* operator new(std::size_t size) {
    ++allocations;
    bytes += static_cast<long>(size);
    // malloc(0) may return null, which would look like exhausted memory.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
