/*
 * Adjusts glibc's malloc; setting the threshold also turns off its automatic growth.
 */
#include "engine/base/Heap.h"

#include <malloc.h>

namespace engine {

void keepLargeBlocksOffHeap() {
    constexpr int kLargeBlockBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void trimHeap() {
    malloc_trim(0);
}

}  // namespace engine
