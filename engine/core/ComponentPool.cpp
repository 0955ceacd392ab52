/*
 * Serves component memory from free lists, one for each rounded size, backed by 64 KiB blocks and
 * guarded by one mutex. Allocate and Free find the list by rounding the size alike, so Free must
 * get the size that was allocated.
 */
#include "engine/core/ComponentPool.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

namespace Engine::ComponentPool {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 16;           // bytes: slot sizes are rounded up to this
constexpr std::size_t kBlockBytes = 64 << 10;  // one block holds many slots of one size
constexpr std::size_t kLargest = 4096;         // larger components use the heap

struct SizeClass {
  std::vector<void*> free;
  char* next = nullptr;
  char* end = nullptr;
};

struct Pools {
  std::mutex mutex;
  std::unordered_map<std::size_t, SizeClass> classes;
};

Pools& P() {
  static Pools* pools = new Pools();  // never destroyed: components may outlive static teardown
  return *pools;
}

// Integer division drops the remainder: 40 gives 55 / 16 = 3, so 48. Multiples of 16 also keep the
// slots of a block 16-byte aligned.
std::size_t Rounded(std::size_t size) { return (size + kGranule - 1) / kGranule * kGranule; }

}  // namespace

void* Allocate(std::size_t size) {
  if (!kPooled || size > kLargest) return ::operator new(size);
  std::size_t slot = Rounded(size);
  Pools& pools = P();
  std::lock_guard lock(pools.mutex);
  SizeClass& c = pools.classes[slot];
  if (!c.free.empty()) {
    void* p = c.free.back();
    c.free.pop_back();
    return p;
  }
  // A tail too short for a slot is left unused: 48-byte slots fit 1365 times into 65536 bytes,
  // leaving 16.
  if (c.next == nullptr || c.next + slot > c.end) {
    c.next = static_cast<char*>(::operator new (kBlockBytes, std::align_val_t{alignof(std::max_align_t)}));
    c.end = c.next + kBlockBytes;
  }
  void* p = c.next;
  c.next += slot;
  return p;
}

void Free(void* pointer, std::size_t size) noexcept {
  if (!pointer) return;
  // Must match the test in Allocate, or heap memory would land in a pool list.
  if (!kPooled || size > kLargest) {
    ::operator delete(pointer, size);
    return;
  }
  Pools& pools = P();
  std::lock_guard lock(pools.mutex);
  pools.classes[Rounded(size)].free.push_back(pointer);
}

}  // namespace Engine::ComponentPool
