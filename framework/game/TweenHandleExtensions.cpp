/*
 * Wraps kill calls so that empty or inactive handles are ignored.
 */
#include "framework/game/TweenHandleExtensions.h"

bool TweenHandleExtensions::IsValid(const Engine::Tween& tween) { return tween && tween.IsActive(); }

void TweenHandleExtensions::KillIfValid(const Engine::Tween& tween) {
  if (IsValid(tween)) tween.Kill(false);
}

void TweenHandleExtensions::RewindAndKillIfValid(const Engine::Tween& tween) {
  if (!IsValid(tween)) return;
  // Must come before Kill, which ends the tween wherever it stands.
  tween.Rewind(true);
  tween.Kill(false);
}
