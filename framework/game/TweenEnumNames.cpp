// Data files name eases, loop types and rotate modes by their member names ("OutSine").
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/EnumNames.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenCore.h"

namespace {

std::vector<std::pair<Engine::Ease, std::string>> EaseNames() {
  std::vector<std::pair<Engine::Ease, std::string>> names;
  // Steps through the underlying integers from Linear to InOutBounce inclusive, so the values
  // between them must have no gaps. An ease added after InOutBounce gets no name until this bound
  // is moved.
  for (int e = static_cast<int>(Engine::Ease::Linear); e <= static_cast<int>(Engine::Ease::InOutBounce); ++e)
    names.emplace_back(static_cast<Engine::Ease>(e), Engine::Eases::Name(static_cast<Engine::Ease>(e)));
  return names;
}

// Initialising this constant is what runs the registrations. They go in order and && stops at the
// first one that returns false, leaving the enums after it without names.
const bool registered =
    Engine::EnumNames<Engine::Ease>::Register(EaseNames()) &&
    Engine::EnumNames<Engine::LoopType>::Register({{Engine::LoopType::Restart, "Restart"},
                                                   {Engine::LoopType::Yoyo, "Yoyo"},
                                                   {Engine::LoopType::Incremental, "Incremental"}}) &&
    Engine::EnumNames<Engine::RotateMode>::Register({{Engine::RotateMode::Fast, "Fast"},
                                                     {Engine::RotateMode::FastBeyond360, "FastBeyond360"},
                                                     {Engine::RotateMode::WorldAxisAdd, "WorldAxisAdd"},
                                                     {Engine::RotateMode::LocalAxisAdd, "LocalAxisAdd"}});

}  // namespace
