// PixelAllocator: the allocator of bitmap pixels. Small bitmaps come from the
// ordinary heap; a large one (a raster of thousands of pixels a side, tens of
// megabytes) is placed on 2 MiB boundaries and offered to the kernel as huge
// pages, so that filling it takes a few hundred page faults instead of ten
// thousand. Where huge pages are off, it behaves as the ordinary heap.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace velund {

namespace pixel_memory {
void* allocate(std::size_t bytes);
void release(void* p, std::size_t bytes) noexcept;
}  // namespace pixel_memory

template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(pixel_memory::allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { pixel_memory::release(p, n * sizeof(T)); }
    // Pixels made without a value are left as they are (default-initialised),
    // so a buffer about to be filled is written once, not twice.
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U>
    friend bool operator==(const PixelAllocator&, const PixelAllocator<U>&) noexcept {
        return true;
    }
};

}  // namespace velund
