/*
 * Replaces the program's global operator new and delete so that each allocation request adds one
 * to a single atomic counter. The throwing forms go straight to one of two helpers, plain or
 * aligned, and the nothrow forms wrap the same helpers and turn an exception into null. Memory
 * comes from malloc or posix_memalign, so every delete form can end in free. An AllocCounter
 * remembers the counter's value when it is built, and report publishes the growth since then per
 * iteration.
 */
#include "AllocCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Initialised at compile time, so allocations made by other files' static constructors before main
// are counted correctly. Relaxed order is enough, because no other data is published through it.
std::atomic<uint64_t> gAllocations{0};

// Counts the request once, before trying, however often the loop repeats. Size 0 becomes 1 because
// malloc(0) may return null, which would look like a failure. On failure the installed new handler
// gets a chance to free memory before the next try; without a handler, bad_alloc is thrown.
void* allocate(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    for (;;) {
        if (void* p = std::malloc(size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // posix_memalign demands a power of two that is a multiple of the pointer size, so a smaller
    // request such as 4 is raised to 8 on a 64-bit system.
    const std::size_t alignment = std::max(static_cast<std::size_t>(align), sizeof(void*));
    if (size == 0) size = 1;
    for (;;) {
        void* p = nullptr;
        // The error comes back as the return value, so p is used only when that is 0.
        if (posix_memalign(&p, alignment, size) == 0) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

} // namespace

uint64_t AllocCounter::total() {
    return gAllocations.load(std::memory_order_relaxed);
}

void AllocCounter::report(benchmark::State& state) const {
    // kAvgIterations divides by the iteration count: 500 allocations over 1000 iterations are
    // shown as 0.5.
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(sinceStart()), benchmark::Counter::kAvgIterations);
}

// The replaceable global allocation functions, every form, so nothing slips past the count.
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
// Catches everything, since an exception from the new handler leaving a noexcept function would
// end the program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return allocateAligned(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return allocateAligned(size, align);
    } catch (...) {
        return nullptr;
    }
}

// All the delete forms must keep matching the helpers above; the size and alignment arguments are
// not needed by free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
