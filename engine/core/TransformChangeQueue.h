#pragma once
// TransformChangeQueue: the transforms whose pose or place in the hierarchy changed since the
// owner last drained it, so that a system mirroring world poses (physics, say) visits only
// what moved instead of every transform it follows. A transform is queued once until the
// next drain, however often it changes. A change of a parent is queued as the parent alone:
// its descendants moved too, and the owner walks that subtree itself.
// Only a few queues may exist at a time (kMaxQueues): a change tests them all with one mask.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Transform;

class TransformChangeQueue {
 public:
  static constexpr int kMaxQueues = 8;

  TransformChangeQueue();
  ~TransformChangeQueue();
  TransformChangeQueue(const TransformChangeQueue&) = delete;
  TransformChangeQueue& operator=(const TransformChangeQueue&) = delete;

  bool Empty() const { return _queued.empty(); }
  // Calls visit(Transform*) for each transform changed since the last drain that still
  // exists, in the order of their first change, and empties the queue. Changes made from
  // visit are queued for the next drain.
  template <typename Visit>
  void Drain(Visit&& visit) {
    _draining.swap(_queued);
    // Unmarked one at a time, so a transform destroyed by an earlier visit is still marked
    // and gets cleared from the list (see ForgetInQueues).
    for (std::size_t i = 0; i < _draining.size(); ++i) {
      Transform* t = _draining[i];
      if (!t) continue;
      Unmark(t);
      visit(t);
    }
    _draining.clear();
  }

 private:
  friend class Transform;
  // Queues t in every live queue whose bit in missing is set.
  static void PushToQueues(Transform* t, std::uint8_t missing);
  // Drops a transform that is going away from the queues that hold it.
  static void ForgetInQueues(const Transform* t);
  void Unmark(Transform* t) const;

  static inline std::uint8_t liveBits = 0;
  static inline TransformChangeQueue* live[kMaxQueues] = {};

  std::vector<Transform*> _queued;
  std::vector<Transform*> _draining;
  std::uint8_t _bit = 0;  // this queue's mark in Transform::_queuedIn
};

}  // namespace Engine
