/*
 * Counts the program's heap allocations by defining the allocation functions itself: they call
 * noteAllocation and then hand the request to the C library. noteAllocation raises a running total
 * and, while a trace records, also stores the call stack in a fixed array. AllocationTrace::start
 * empties that array and turns recording on, stop turns it off, and print writes out what was
 * kept.
 */
#include "bench/support/alloc_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};

constexpr int kKeptStacks = 40;
constexpr int kStackDepth = 28;

struct Stack {
    void* frames[kStackDepth];
    int depth = 0;
};

// Fixed storage: recording a stack must not allocate.
Stack stacks[kKeptStacks];
int keptStacks = 0;
std::size_t recorded = 0;
std::atomic<bool> recording{false};
// Set while this thread is inside backtrace, so an allocation made by backtrace itself leaves
// noteAllocation early instead of recursing; it still adds to the total.
thread_local bool insideTrace = false;

void noteAllocation() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (!recording.load(std::memory_order_relaxed) || insideTrace) return;
    // backtrace may allocate on its first use; those calls are not traced.
    insideTrace = true;
    // Goes on when the array is full: after 100 traced allocations recorded is 100, while
    // keptStacks stays at 40 and the first 40 stacks are held.
    ++recorded;
    if (keptStacks < kKeptStacks) {
        Stack& stack = stacks[keptStacks++];
        stack.depth = backtrace(stack.frames, kStackDepth);
    }
    insideTrace = false;
}

}  // namespace

namespace bench {

std::size_t allocationCount() { return allocations.load(std::memory_order_relaxed); }

void AllocationTrace::start() {
    // The unwinder loads on the first backtrace: done here, not mid-frame.
    insideTrace = true;
    void* frame[1];
    backtrace(frame, 1);
    insideTrace = false;
    keptStacks = 0;
    recorded = 0;
    recording = true;
}

void AllocationTrace::stop() { recording = false; }

std::size_t AllocationTrace::count() { return recorded; }

void AllocationTrace::print(const char* heading) {
    // Paused so that printing adds no stacks to the array being walked; the earlier setting is put
    // back at the end.
    const bool was = recording.exchange(false);
    std::fprintf(stderr, "== %s: %zu allocations, %d stacks kept\n", heading, recorded, keptStacks);
    std::fflush(stderr);
    for (int i = 0; i < keptStacks; ++i) {
        std::fprintf(stderr, "-- allocation %d\n", i + 1);
        // backtrace_symbols_fd writes straight to the descriptor, past stdio's buffer, so the line
        // above must be flushed first to keep the order.
        std::fflush(stderr);
        backtrace_symbols_fd(stacks[i].frames, stacks[i].depth, STDERR_FILENO);
    }
    recording = was;
}

}  // namespace bench

// Under AddressSanitizer (GCC says so with a macro, Clang with a feature
// test) the sanitizer owns malloc: only operator new is counted then.
#if defined(__SANITIZE_ADDRESS__)
#define BENCH_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BENCH_UNDER_ASAN 1
#endif
#endif

#if defined(BENCH_UNDER_ASAN)

[[gnu::noinline]] void* operator new(std::size_t size) {
    noteAllocation();
    // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
    // asks for one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

#else

// The C library's own allocator, under the names it exports for replacements.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

extern "C" void* malloc(std::size_t size) noexcept {
    noteAllocation();
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    noteAllocation();
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* p, std::size_t size) noexcept {
    noteAllocation();
    return __libc_realloc(p, size);
}

extern "C" void* memalign(std::size_t alignment, std::size_t size) noexcept {
    noteAllocation();
    return __libc_memalign(alignment, size);
}

extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    noteAllocation();
    return __libc_memalign(alignment, size);
}

extern "C" int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    // A refused alignment is not counted: 24 fails because 24 & 23 is 16, and 4 fails where a
    // pointer takes 8 bytes.
    const bool powerOfTwo = alignment != 0 && (alignment & (alignment - 1)) == 0;
    if (!powerOfTwo || alignment % sizeof(void*) != 0) return EINVAL;
    noteAllocation();
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}

#endif
