// Counts the heap allocations of a benchmark's timed part: a replacement of
// the global operator new that counts while counting is on. Include it in the
// one source file of a benchmark program (or of a test that counts; it
// replaces the operator for the whole binary).
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pairs malloc with free; g++ cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<bool> countAllocations{false};
std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    if (countAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
