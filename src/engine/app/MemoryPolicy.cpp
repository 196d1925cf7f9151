#include "engine/app/MemoryPolicy.h"

#include <cstdlib>  // for __GLIBC__
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr int kMappedBlockBytes = 1 << 20;

}  // namespace

void setMemoryPolicy() {
#if defined(__GLIBC__)
    // One heap for all threads. Otherwise each worker that decodes a picture gets a heap of its own, where
    // megabytes lie idle once the picture has gone to the main thread, which frees it. One heap costs the
    // main thread a wait now and then, while a worker allocates.
    mallopt(M_ARENA_MAX, 1);
    // A block of a megabyte or more, as the pixels of a large picture are, is mapped for itself and goes
    // back to the system when it is freed. Left to itself, the C library raises that bound to the largest
    // block freed so far, and then keeps such blocks in the heap, where they lie idle between screens.
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
}

}  // namespace engine
