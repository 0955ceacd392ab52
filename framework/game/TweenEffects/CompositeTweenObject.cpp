/*
 * Settles which effect components belong to the composite, bakes them into one combined recipe and
 * plays that as a single tween. OnValidate fixes the list, BakeValues copies the list and mode
 * into the recipe, and Play applies it. Later edits to the public fields therefore have no effect
 * on playing until BakeValues runs again.
 */
#include "framework/game/TweenEffects/CompositeTweenObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/task/Tasks.h"
#include "framework/game/TweenHandleExtensions.h"

namespace Additions::TweenEffects {

namespace {
// The bool exists so that the registration runs during static initialisation.
const bool modeNames = Engine::EnumNames<CompositeMode>::Register(
    {{CompositeMode::Unknown, "Unknown"}, {CompositeMode::Join, "Join"}, {CompositeMode::Append, "Append"}});
}

const bool CompositeTweenObject::registered = Engine::TypeBuilder<CompositeTweenObject>("CompositeTweenObject")
                                                  .Base<TweenEffectObject>()
                                                  .Field("_effects", &CompositeTweenObject::_effects)
                                                  .Field("_mode", &CompositeTweenObject::_mode)
                                                  .Done();

void CompositeTweenObject::Awake() {
  OnValidate();
  TweenEffectObject::Awake();
}

void CompositeTweenObject::OnValidate() {
  // True for an empty list and also for one that holds nothing but empty references.
  bool missing = std::none_of(_effects.begin(), _effects.end(), [](const auto& e) { return static_cast<bool>(e); });
  if (missing) {
    _effects.clear();
    for (TweenEffectObject* effect : GetGameObject()->GetComponents<TweenEffectObject>())
      if (effect != this) _effects.emplace_back(effect);
    return;
  }
  // Were the composite its own member, applying its recipe would apply the same recipe again
  // without end.
  auto self = std::remove_if(_effects.begin(), _effects.end(), [this](const auto& e) { return e.Get() == this; });
  if (self == _effects.end()) return;
  _effects.erase(self, _effects.end());
  Engine::Log::Warning("Cannot add self to the list of effects");
}

void CompositeTweenObject::BakeValues() { _effect = CompositeTweenEffect(_mode, _effects); }

Engine::Tween CompositeTweenObject::Play() {
  // Stopping first lets the members go back before their recipes read the transforms again.
  Stop(true);
  _tween = _effect.Apply(GetTransform());
  return _tween;
}

void CompositeTweenObject::Stop(bool) {
  // Without an active tween the members are left untouched, even if they play something of their
  // own.
  if (!_tween.IsActive()) return;
  // Members are stopped first, then the combined sequence is rewound and released.
  _effect.Stop();
  TweenHandleExtensions::RewindAndKillIfValid(_tween);
}

Engine::Task<> CompositeTweenObject::PlayAsync() {
  Engine::Tween tween = Play();
  // A named wait, not a temporary of the co_await expression: g++ 12 can destroy such
  // temporaries twice, which here released the tween's handle once too often.
  auto wait = Engine::Tasks::WaitUntil([tween] { return !tween.IsActive() || tween.IsComplete(); });
  // The condition holds its own copy of the handle, so a later Play that replaces _tween does not
  // make this wait follow the new tween.
  co_await wait;
}

}  // namespace Additions::TweenEffects
