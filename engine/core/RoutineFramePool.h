// RoutineFramePool: the memory of routine coroutine frames. Frames of up to
// kLargest bytes come from blocks of a few sizes (multiples of kGranule),
// carved in order from large chunks and kept on a free list per size when
// they end, so starting a routine seldom reaches the heap and frames started
// together lie together. Larger frames go to the heap.
//
// Each thread has its own free lists; chunks are never returned (the pool
// keeps them reachable until the process ends), so a frame may end on any
// thread. Under AddressSanitizer a free block is poisoned until it is handed
// out again, so a use of an ended frame is still reported.
#pragma once

#include <cstddef>

namespace engine {

class RoutineFramePool {
 public:
  static constexpr std::size_t kGranule = 16;
  static constexpr std::size_t kLargest = 1024;
  static constexpr std::size_t kChunkBytes = 64 * 1024;

  static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size) noexcept;
};

}  // namespace engine
