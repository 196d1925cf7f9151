#include "engine/graphics/PixelMemory.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/core/Clock.h"

namespace engine::pixelMemory {
namespace {

// Below this a surface costs the main thread little: a caption, an icon or a photo.
constexpr size_t kSmallest = 1 << 20;
// SDL asks for a little more than the pixels, to align them. A block is made this much larger, and serves a
// request of up to twice this much less than its size.
constexpr size_t kSlack = 4096;
// A backdrop and a large panel, as a screen or a panel brings at once. Each block is memory taken before the
// picture's texture would take it, so this is also what the game may hold more at the height of a load.
constexpr size_t kMostReady = 4 << 20;
// A picture is drawn within frames of being decoded, or it is not on show at all.
constexpr int64_t kLongestKeptMicros = 2 * clock::kMicrosPerSecond;

// SDL's own allocator, which every block comes from and goes back to, so that what it allocated before this
// was installed, and what it allocates after, are all one.
struct Original {
    SDL_malloc_func allocate = nullptr;
    SDL_calloc_func allocateZeroed = nullptr;
    SDL_realloc_func reallocate = nullptr;
    SDL_free_func release = nullptr;
} original;

struct Block {
    void* memory;
    size_t size;
    int64_t made;
};

class Ready {
public:
    void add(void* memory, size_t size) {
        const std::lock_guard held(lock_);
        const int64_t now = clock::micros();
        dropOld(now);
        if (bytes_ + size > kMostReady) {
            original.release(memory);
            return;
        }
        blocks_.push_back({memory, size, now});
        bytes_ += size;
    }

    void* take(size_t size) {
        const std::lock_guard held(lock_);
        dropOld(clock::micros());
        for (auto block = blocks_.begin(); block != blocks_.end(); ++block) {
            if (block->size < size || block->size - size > 2 * kSlack) continue;
            void* const memory = block->memory;
            bytes_ -= block->size;
            taken_ += block->size;
            blocks_.erase(block);
            return memory;
        }
        return nullptr;
    }

    size_t bytes() {
        const std::lock_guard held(lock_);
        return bytes_;
    }

    void giveBackOld() {
        const std::lock_guard held(lock_);
        dropOld(clock::micros());
    }

    size_t taken() {
        const std::lock_guard held(lock_);
        return taken_;
    }

private:
    void dropOld(int64_t now) {
        std::erase_if(blocks_, [&](const Block& block) {
            if (now - block.made <= kLongestKeptMicros && now >= block.made) return false;
            original.release(block.memory);
            bytes_ -= block.size;
            return true;
        });
    }

    std::mutex lock_;
    std::vector<Block> blocks_;
    size_t bytes_ = 0;
    size_t taken_ = 0;
};

// Never destroyed: SDL may free memory after every static object of the game is gone.
Ready& ready() {
    static Ready& instance = *new Ready;
    return instance;
}

std::atomic<bool> isInstalled = false;

void* SDLCALL allocate(size_t size) {
    if (size >= kSmallest) {
        if (void* const memory = ready().take(size)) return memory;
    }
    return original.allocate(size);
}

void* SDLCALL allocateZeroed(size_t count, size_t size) {
    return original.allocateZeroed(count, size);
}

void* SDLCALL reallocate(void* memory, size_t size) {
    return original.reallocate(memory, size);
}

void SDLCALL release(void* memory) {
    original.release(memory);
}

}  // namespace

void install() {
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_GetMemoryFunctions(&original.allocate, &original.allocateZeroed, &original.reallocate,
                               &original.release);
        SDL_SetMemoryFunctions(allocate, allocateZeroed, reallocate, release);
        isInstalled = true;
    });
}

bool installed() {
    return isInstalled;
}

void prepare(size_t bytes) {
    if (!isInstalled || bytes < kSmallest) return;
    const size_t size = bytes + kSlack;
    void* const memory = original.allocate(size);
    if (!memory) return;
    // The pages are mapped here, on first touch, and not by the frame that makes the texture.
    std::memset(memory, 0, size);
    ready().add(memory, size);
}

void giveBackUnused() {
    if (isInstalled) ready().giveBackOld();
}

size_t readyBytes() {
    return ready().bytes();
}

size_t takenBytes() {
    return ready().taken();
}

}  // namespace engine::pixelMemory
