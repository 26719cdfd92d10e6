#pragma once

namespace engine {

/// Left alone, the allocator learns from the first picture to keep blocks of that size after they are freed.
void keepLargeBlocksOffHeap();

/// Gives the heap's free pages back to the system. It takes about a millisecond.
void trimHeap();

}  // namespace engine
