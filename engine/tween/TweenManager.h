#pragma once
// TweenManager: the per-runtime list of playing tweens, advanced once per frame from the
// Animation stage (after Update, routines and tasks; before LateUpdate). A tween made during
// a frame gets its first update at that frame's Animation stage (or the next frame's when
// made inside the stage), never inside the call that made it, so even a zero-length tween
// completes on an update. Tweens inside sequences are advanced by their sequence.
//
// Before each update a tween whose link or target object is destroyed is killed without
// completing. A setter or callback that throws is logged; a throwing setter kills its tween.
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

// Defaults given to every new tween of the runtime.
struct TweenDefaults {
  Ease ease = Ease::OutQuad;
  bool autoKill = true;
  LoopType loopType = LoopType::Restart;
};

class TweenManager final : public RuntimeSystem {
 public:
  static TweenManager& Get() { return Runtime::Current().GetSystem<TweenManager>(); }

  TweenManager();
  ~TweenManager() override;

  void Add(std::shared_ptr<TweenCore> tween);
  TweenDefaults& Defaults() { return _defaults; }

  // Kills every unnested tween animating the target; returns how many.
  int KillTarget(const void* target, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const void* target) const;
  int ActiveCount() const;
  // The active unnested tweens that are paused now; PauseAll pauses every active one.
  std::vector<std::shared_ptr<TweenCore>> PausedTweens() const;
  int PauseAll();

 private:
  void Update();
  void MergeAdded();

  Runtime& _runtime;
  int _stageHandler = 0;
  TweenDefaults _defaults;
  std::vector<std::shared_ptr<TweenCore>> _tweens;
  std::vector<std::shared_ptr<TweenCore>> _added;
};

}  // namespace Engine
