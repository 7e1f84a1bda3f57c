#pragma once
// Heap allocations of the benchmark program. Linking this in replaces the C
// library's allocation entry points (malloc, calloc, realloc and the aligned
// ones) with counting ones that hand on to the C library, so every heap
// allocation is counted: operator new (which calls malloc) and the C
// libraries' own (SDL and its font engine) alike.
//
// Where a frame allocates, a trace finds the caller: it keeps the call stack
// of each allocation made while it records, without allocating itself, and
// prints them on request (pipe standard error through c++filt).

#include <cstddef>

namespace bench {

// Allocations made so far by the whole program.
std::size_t allocationCount();

class AllocationTrace {
public:
    // Starts recording (forgetting earlier stacks); at most a few dozen
    // stacks are kept, the count goes on.
    static void start();
    static void stop();
    // Allocations seen since start.
    static std::size_t count();
    // Writes the kept stacks to standard error, under a heading.
    static void print(const char* heading);
};

}  // namespace bench
