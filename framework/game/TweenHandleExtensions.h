#pragma once
// TweenHandleExtensions: null-safe control of tween handles. A handle is valid when it holds
// a tween that has not been killed; every IfValid call does nothing otherwise, so callers
// can stop whatever they hold without checking first.
#include "engine/tween/Tween.h"

class TweenHandleExtensions {
 public:
  // Kills without completing.
  static void KillIfValid(const Engine::Tween& tween);
  // Back to the start values (delay included), then killed without completing.
  static void RewindAndKillIfValid(const Engine::Tween& tween);
  static bool IsValid(const Engine::Tween& tween);
};
