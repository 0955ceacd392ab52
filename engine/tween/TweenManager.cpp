/*
 * Advances the runtime's tweens once per frame and answers bulk queries, pauses and kills over
 * them. New tweens wait in _added and join _tweens at the start of an update, so a callback that
 * makes a tween cannot disturb the running loop. The bulk operations walk both lists, which lets
 * them reach a tween before its first update.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

TweenManager::TweenManager() : _runtime(Runtime::Current()) {
  _stageHandler = _runtime.AddStageHandler(FrameOrder::kTweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
  // The handler's lambda holds this, so it is removed before anything else is torn down.
  _runtime.RemoveStageHandler(_stageHandler);
  // Targets are going away with the runtime: no callbacks now.
  for (auto& t : _tweens) t->Abandon();
  for (auto& t : _added) t->Abandon();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { _added.push_back(std::move(tween)); }

void TweenManager::MergeAdded() {
  for (auto& t : _added) _tweens.push_back(std::move(t));
  // The moved-from pointers left behind are null, so they must go before the list is walked again.
  _added.clear();
}

void TweenManager::Update() {
  MergeAdded();
  const float scaled = Time::DeltaTime();
  const float unscaled = Time::UnscaledDeltaTime();
  for (std::size_t i = 0; i < _tweens.size(); ++i) {
    std::shared_ptr<TweenCore> tween = _tweens[i];  // keeps it alive through its callbacks
    if (!tween->IsActive() || tween->IsNested()) continue;
    // Tested before Advance so that a setter does not run against a target already gone.
    if ((tween->link && !tween->link->alive) || (tween->targetLife && !tween->targetLife->alive)) {
      tween->Kill(false);
      continue;
    }
    try {
      tween->Advance(tween->unscaledTime ? unscaled : scaled);
    } catch (const std::exception& e) {
      Log::Error(std::string("tween stopped: its setter failed: ") + DemangledTypeName(typeid(e)) + ": " + e.what());
      // Abandon rather than Kill, so no further callbacks run for a tween that has just failed.
      tween->Abandon();
    } catch (...) {
      const CaughtValue caught = DescribeCaught();
      Log::Error("tween stopped: its setter failed: " + caught.typeName + ": " + caught.message);
      tween->Abandon();
    }
  }
  // Dropped only after the loop, which keeps its indices valid. Nested tweens leave the list too,
  // as their sequence advances them.
  std::erase_if(_tweens, [](const auto& t) { return !t->IsActive() || t->IsNested(); });
}

int TweenManager::KillTarget(const void* target, bool complete) {
  // Tweens without a target store null, so a null argument would otherwise match them all.
  if (!target) return 0;
  int killed = 0;
  for (auto* list : {&_tweens, &_added}) {
    auto tweens = *list;  // kill callbacks may add tweens
    for (auto& tween : tweens) {
      if (tween->target != target || !tween->IsActive() || tween->IsNested()) continue;
      tween->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  for (auto* list : {&_tweens, &_added}) {
    // Walks a copy because kill callbacks may call Add. A tween added while _tweens is handled
    // lands in _added and is killed by the second pass.
    auto tweens = *list;
    for (auto& tween : tweens) {
      if (!tween->IsActive() || tween->IsNested()) continue;
      tween->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

bool TweenManager::IsTweening(const void* target) const {
  auto matches = [&](const auto& t) { return t->target == target && t->IsActive() && !t->IsNested(); };
  return std::any_of(_tweens.begin(), _tweens.end(), matches) || std::any_of(_added.begin(), _added.end(), matches);
}

int TweenManager::ActiveCount() const {
  auto live = [](const auto& t) { return t->IsActive() && !t->IsNested(); };
  return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), live) +
                          std::count_if(_added.begin(), _added.end(), live));
}

// Completed tweens kept with autoKill off are not playing either, so they are ruled out
// separately.
std::vector<std::shared_ptr<TweenCore>> TweenManager::PausedTweens() const {
  std::vector<std::shared_ptr<TweenCore>> out;
  for (const auto* list : {&_tweens, &_added})
    for (const auto& t : *list)
      if (t && t->IsActive() && !t->IsPlaying() && !t->IsComplete()) out.push_back(t);
  return out;
}

int TweenManager::PauseAll() {
  int paused = 0;
  for (auto* list : {&_tweens, &_added})
    for (const auto& t : *list)
      if (t && t->IsPlaying()) {
        t->Pause();
        ++paused;
      }
  return paused;
}

}  // namespace Engine
