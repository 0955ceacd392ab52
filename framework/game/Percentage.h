#pragma once
// Percentage: percent arithmetic on numbers, vectors and colours. A percent counts in
// hundredths (50 is half). Nothing is clamped except the Darker / Lighter amount, and no
// division is guarded: a zero target gives the IEEE infinity or NaN.
#include "engine/core/MathTypes.h"

namespace Game::Scripts::Extensions {

class Percentage {
 public:
  static float GetPercent(float value, float percent);
  static Engine::Vector2 GetPercent(Engine::Vector2 value, float percent);
  static Engine::Vector3 GetPercent(Engine::Vector3 value, float percent);
  static Engine::Color GetPercent(Engine::Color value, float percent);

  static float AddPercent(float value, float percent);
  static Engine::Vector2 AddPercent(Engine::Vector2 value, float percent);
  static Engine::Vector3 AddPercent(Engine::Vector3 value, float percent);
  static Engine::Color AddPercent(Engine::Color value, float percent);

  static float RemovePercent(float value, float percent);
  static Engine::Vector2 RemovePercent(Engine::Vector2 value, float percent);
  static Engine::Vector3 RemovePercent(Engine::Vector3 value, float percent);
  static Engine::Color RemovePercent(Engine::Color value, float percent);

  // How many percent of target current is; vectors give the mean over their axes.
  static float GetPercentByTarget(float target, float current);
  static float GetPercentByTarget(Engine::Vector2 target, Engine::Vector2 current);
  static float GetPercentByTarget(Engine::Vector3 target, Engine::Vector3 current);

  // Progress from started to target in percent; vectors give the mean over their axes.
  static float GetPercentBetween(float started, float target, float current);
  static float GetPercentBetween(Engine::Vector2 started, Engine::Vector2 target, Engine::Vector2 current);
  static float GetPercentBetween(Engine::Vector3 started, Engine::Vector3 target, Engine::Vector3 current);

  // Scale red, green and blue towards black / white by a percent clamped to 0..100; alpha kept.
  static Engine::Color Darker(Engine::Color color, float percent);
  static Engine::Color Lighter(Engine::Color color, float percent);
};

}  // namespace Game::Scripts::Extensions
