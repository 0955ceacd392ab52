/*
 * Gives each live queue one bit and the slot of the same number, and keeps the marks on a
 * transform in step with the lists that hold it. A set bit means already queued, so PushToQueues
 * must be given only bits that are still clear. Bits are reused, which is why a dying queue first
 * clears its marks.
 */
#include "engine/core/TransformChangeQueue.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Transform.h"

namespace Engine {

TransformChangeQueue::TransformChangeQueue() {
  for (int i = 0; i < kMaxQueues; ++i) {
    auto bit = static_cast<std::uint8_t>(1u << i);
    if (liveBits & bit) continue;
    _bit = bit;
    liveBits |= bit;
    live[i] = this;
    return;
  }
  throw std::logic_error("too many transform change queues");
}

TransformChangeQueue::~TransformChangeQueue() {
  for (Transform* t : _queued)
    if (t) Unmark(t);
  liveBits &= static_cast<std::uint8_t>(~_bit);
  for (auto*& queue : live)
    if (queue == this) queue = nullptr;
}

void TransformChangeQueue::Unmark(Transform* t) const { t->_queuedIn &= static_cast<std::uint8_t>(~_bit); }

// With queues live on bits 0 and 2 and missing 0b101, t joins both lists, then gets both marks.
void TransformChangeQueue::PushToQueues(Transform* t, std::uint8_t missing) {
  for (TransformChangeQueue* queue : live)
    if (queue && (missing & queue->_bit)) queue->_queued.push_back(t);
  t->_queuedIn |= missing;
}

void TransformChangeQueue::ForgetInQueues(const Transform* t) {
  for (TransformChangeQueue* queue : live) {
    if (!queue) continue;
    // A transform destroyed while its queue is being drained is still in the drained list.
    for (auto* list : {&queue->_queued, &queue->_draining})
      std::replace(list->begin(), list->end(), const_cast<Transform*>(t), static_cast<Transform*>(nullptr));
  }
}

}  // namespace Engine
