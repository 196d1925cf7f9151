#pragma once

#include <cstddef>

/// Memory for the pixels of large pictures, made ready beside the game.
///
/// The software renderer keeps every texture in a surface of its own, which SDL allocates and clears on the
/// main thread when the texture is made. For a backdrop that is 2.4 MB of fresh pages, and a machine that
/// maps each page on first touch spends milliseconds of the frame that first shows it. The thread that
/// decodes such a picture makes that memory ready, touched, and SDL takes it when it asks for that much.
namespace engine::pixelMemory {

/// Routes SDL's allocations through this memory, from now on. Memory allocated before stays valid: every
/// block comes from, and goes back to, SDL's own allocator.
void install();
bool installed();

/// Makes a block ready for a surface of `bytes` of pixels, on this thread. Does nothing for small ones, or
/// when not installed. A block that nobody takes for a while, or that finds no room, is given back.
void prepare(size_t bytes);

/// Gives back the blocks that nobody took in time. Every frame does, so that a still screen keeps none.
void giveBackUnused();

/// The bytes of the blocks now ready, and of all those taken so far.
size_t readyBytes();
size_t takenBytes();

}  // namespace engine::pixelMemory
