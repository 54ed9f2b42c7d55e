/*
 * Hands out coroutine frames from per-thread free lists, and carves new blocks from 64 KiB chunks
 * when a list is empty. Size alone picks the list, so Free must be given the size that Allocate
 * was given. KeepBlock registers each chunk and pool in one mutex-guarded list shared by all
 * threads.
 */
#include "engine/core/RoutineFramePool.h"

#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENGINE_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define ENGINE_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define ENGINE_POISON(block, size) ((void)(block), (void)(size))
#define ENGINE_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine {

namespace {

constexpr std::size_t kClasses = RoutineFramePool::kLargest / RoutineFramePool::kGranule;
// Chunks start on a cache line.
constexpr std::align_val_t kAlignment{64};

struct SizeClass {
  std::vector<void*> free;  // ended blocks, the latest last
  char* next = nullptr;     // the unused rest of the current chunk
  char* end = nullptr;
};

struct ThreadPool {
  SizeClass classes[kClasses];
};

// Every chunk and every thread's pool, for the life of the process.
struct Kept {
  std::mutex mutex;
  std::vector<void*> blocks;
};

Kept& KeptBlocks() {
  // Never deleted, so it can still be used while static objects are being destroyed.
  static Kept* kept = new Kept;
  return *kept;
}

void* KeepBlock(std::size_t size) {
  void* block = ::operator new(size, kAlignment);
  Kept& kept = KeptBlocks();
  std::lock_guard<std::mutex> lock(kept.mutex);
  kept.blocks.push_back(block);
  return block;
}

thread_local ThreadPool* tPool = nullptr;

ThreadPool& Pool() {
  if (!tPool) tPool = new (KeepBlock(sizeof(ThreadPool))) ThreadPool;
  return *tPool;
}

std::size_t ClassOf(std::size_t size) {
  // Sizes 1 to 16 give class 0, 17 to 32 class 1 and 1024 class 63, the last one.
  return size == 0 ? 0 : (size - 1) / RoutineFramePool::kGranule;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
  if (size > kLargest) return ::operator new(size);
  const std::size_t index = ClassOf(size);
  SizeClass& sizeClass = Pool().classes[index];
  void* block;
  if (!sizeClass.free.empty()) {
    block = sizeClass.free.back();
    sizeClass.free.pop_back();
  } else {
    const std::size_t bytes = (index + 1) * kGranule;
    if (!sizeClass.next || sizeClass.end - sizeClass.next < static_cast<std::ptrdiff_t>(bytes)) {
      // Whatever is left of the old chunk is too small for this block and stays unused.
      sizeClass.next = static_cast<char*>(KeepBlock(kChunkBytes));
      sizeClass.end = sizeClass.next + kChunkBytes;
      ENGINE_POISON(sizeClass.next, kChunkBytes);
    }
    block = sizeClass.next;
    sizeClass.next += bytes;
  }
  ENGINE_UNPOISON(block, size);
  return block;
}

void RoutineFramePool::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > kLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t index = ClassOf(size);
  // The whole block is poisoned, but Allocate clears only the requested size, so the padding after
  // a frame stays guarded.
  ENGINE_POISON(block, (index + 1) * kGranule);
  Pool().classes[index].free.push_back(block);
}

}  // namespace engine
