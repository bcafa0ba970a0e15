// Counting every allocation of the benchmark program through replaced global operators new and
// delete; the size of each block is the allocator's usable size, so freeing needs no header.
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

void* Allocate(std::size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    const std::size_t now = inUse += malloc_usable_size(block);
    std::size_t seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return block;
}

void Release(void* block) {
    if (!block)
        return;
    inUse -= malloc_usable_size(block);
    std::free(block);
}

} // namespace

std::size_t HeapBytesInUse() { return inUse.load(); }
void ResetHeapPeak() { peak = inUse.load(); }
std::size_t HeapPeakBytes() { return peak.load(); }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
