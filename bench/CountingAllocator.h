#pragma once

// Replaces the global allocation functions with counting ones. Include it in exactly one
// source file of a benchmark program (each benchmark program is one .cpp).

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

// The replaced operators pair new with malloc and delete with free, which g++ cannot see
// through once they are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace Bench {
// Heap allocations made through operator new since the program started.
inline std::atomic<std::int64_t> allocations{0};
}  // namespace Bench

void* operator new(std::size_t size) {
    Bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
