#pragma once
// A global allocator that counts: linked into a test program, it replaces operator new for the whole program.

// Allocations made through operator new since the program started.
long allocationCount();
// Bytes asked for through operator new since the program started (frees are not subtracted).
long allocatedBytes();
