#include "engine/base/Heap.h"

#include <malloc.h>

namespace engine {

void keepLargeBlocksOffHeap() {
    constexpr int kLargeBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void trimHeap() {
    malloc_trim(0);
}

}  // namespace engine
