#pragma once
// AnimatorStateInfo: what an animator reports about one of its states.
#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
  int shortNameHash = 0;     // Animator::StringToHash of the state name
  int fullPathHash = 0;      // of "Base Layer.<name>"
  float normalizedTime = 0;  // 1 per pass through the clip; keeps growing on a looping state
  float length = 0;          // s: one pass at the state's speed
  float speed = 1;           // the state's speed (with its speed parameter)
  bool loop = false;
  bool valid = false;  // false: no such state (no controller, not in transition)

  bool IsName(std::string_view name) const;  // the short name or "Base Layer.<name>"
};

}  // namespace Engine
