#pragma once
// ComponentPool: the allocator of components. Components of one size are carved from the
// same blocks, so the frame loop walks memory that sits together instead of objects
// scattered between game objects, transforms and their bookkeeping. Freed slots are reused;
// blocks are kept for the life of the process. Sanitizer builds use the plain heap so that
// use-after-free stays visible.
#include <cstddef>

namespace Engine::ComponentPool {

void* Allocate(std::size_t size);
void Free(void* pointer, std::size_t size) noexcept;

}  // namespace Engine::ComponentPool
