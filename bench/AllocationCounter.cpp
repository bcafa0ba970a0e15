// Counting the allocations of the benchmark program through replaced global operators new and
// delete; the size of each block is the allocator's usable size, so freeing needs no header.
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// The replaced operators send each block through Allocate and Release, which adjust the running
// balance and its peak only while this flag is set.
std::atomic<bool> counting{false};
std::atomic<std::ptrdiff_t> inUse{0};
std::atomic<std::ptrdiff_t> peak{0};

bool Counting() { return counting.load(std::memory_order_relaxed); }

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which would look like a failure, so an empty request takes one
    // byte.
    void* block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    if (Counting()) {
        const std::ptrdiff_t now = inUse += std::ptrdiff_t(malloc_usable_size(block));
        std::ptrdiff_t seen = peak.load();
        // A failed exchange reloads seen. With now 600 and seen 500, another thread storing 700
        // ends the loop and keeps the higher peak.
        while (now > seen && !peak.compare_exchange_weak(seen, now)) {
        }
    }
    return block;
}

void Release(void* block) {
    if (!block)
        return;
    // The size must be read before the block is freed. Blocks older than the count can push the
    // balance below zero.
    if (Counting())
        inUse -= std::ptrdiff_t(malloc_usable_size(block));
    std::free(block);
}

} // namespace

HeapGrowth::HeapGrowth() {
    inUse = 0;
    peak = 0;
    counting = true;
}

HeapGrowth::~HeapGrowth() { counting = false; }

std::ptrdiff_t HeapGrowth::Now() const { return inUse.load(); }
std::ptrdiff_t HeapGrowth::Peak() const { return peak.load(); }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
