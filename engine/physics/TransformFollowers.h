#pragma once
// TransformFollowers<T>: which of a physics world's objects follow which transform's pose,
// and, at each sync, the followers that may have moved: those under a transform changed since
// the last sync. Walking the moved hierarchies costs about what looking at a follower does,
// so once they hold more transforms than there are followers, every follower is returned.
// T is a small value compared with ==.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/TransformChangeQueue.h"

namespace Engine {

template <typename T>
class TransformFollowers {
 public:
  void Follow(const Transform* transform, T follower) { _followers.emplace(transform, follower); }

  void Unfollow(const Transform* transform, const T& follower) {
    auto [first, last] = _followers.equal_range(transform);
    for (auto it = first; it != last; ++it)
      if (it->second == follower) {
        _followers.erase(it);
        return;
      }
  }

  // Valid until the next call.
  const std::vector<T>& TakeMoved() {
    _moved.clear();
    std::size_t budget = _followers.size();
    bool all = false;
    _changed.Drain([&](Transform* changed) {
      if (!all && !Collect(changed, budget)) all = true;
    });
    if (all) {
      _moved.clear();
      for (const auto& entry : _followers) _moved.push_back(entry.second);
    }
    return _moved;
  }

 private:
  // Adds the followers of changed and of its descendants, visiting at most budget
  // transforms; false when the budget ran out first.
  bool Collect(const Transform* changed, std::size_t& budget) {
    if (budget == 0) return false;
    --budget;
    auto [first, last] = _followers.equal_range(changed);
    for (auto it = first; it != last; ++it) _moved.push_back(it->second);
    for (const Transform* child : changed->Children())
      if (!Collect(child, budget)) return false;
    return true;
  }

  std::unordered_multimap<const Transform*, T> _followers;
  TransformChangeQueue _changed;
  std::vector<T> _moved;  // kept between syncs to reuse memory
};

}  // namespace Engine
