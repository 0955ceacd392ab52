/*
 * Adjusts an orthographic camera's size at start-up when the screen's shape differs from the
 * design aspect. Awake compares the two ratios, looks for the first table entry that fits the
 * screen and passes that entry's type to SizeForAspect as the blend between keeping the height and
 * keeping the width. The component then destroys itself, except on a screen that already has the
 * design aspect.
 */
#include "framework/core/SmartAspectRatio.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeRegistry.h"

namespace ORBEX {
namespace {

// The tolerance is a millionth of the larger value, with a tiny floor so that two values near zero
// still compare equal.
bool Approximately(float a, float b) {
  return std::fabs(a - b) <
         std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
}

// Two decimals, halves to even.
float RoundToHundredths(float value) { return static_cast<float>(std::nearbyint(value * 100.0f)) / 100.0f; }

const bool aspectFields = Engine::StructFields<SmartAspectRatio::Aspect>::Add("x", &SmartAspectRatio::Aspect::x) &&
                          Engine::StructFields<SmartAspectRatio::Aspect>::Add("y", &SmartAspectRatio::Aspect::y) &&
                          Engine::StructFields<SmartAspectRatio::Aspect>::Add("type", &SmartAspectRatio::Aspect::type);

}  // namespace

const bool SmartAspectRatio::registered = Engine::TypeBuilder<SmartAspectRatio>("SmartAspectRatio")
                                              .Base<Engine::Behaviour>()
                                              .Field("defaultAspectX", &SmartAspectRatio::defaultAspectX)
                                              .Field("defaultAspectY", &SmartAspectRatio::defaultAspectY)
                                              .Field("aspects", &SmartAspectRatio::aspects)
                                              .Done();

// The divisor runs from defaultAspect at fraction 0 (size unchanged) to aspect at fraction 2. With
// size 5, a 4:3 screen, fraction 1 and a 16:9 design it is 1.5556, giving 5.714.
float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
  return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction * 0.5f) + aspect);
}

void SmartAspectRatio::Awake() {
  const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
  if (w <= 0 || h <= 0 || defaultAspectX <= 0 || defaultAspectY <= 0) {
    Engine::Log::Error("SmartAspectRatio: the screen and the design aspect need a size; the camera is left as it is");
    Object::Destroy(this);
    return;
  }
  // r is the long side over the short one; d is width over height, like the camera's aspect.
  const bool landscape = h < w;
  const float d = landscape ? static_cast<float>(defaultAspectX) / defaultAspectY
                            : static_cast<float>(defaultAspectY) / defaultAspectX;
  const float r = landscape ? w / h : h / w;
  if (Approximately(d, r)) return;
  const float rounded = RoundToHundredths(r);
  const Aspect* chosen = nullptr;
  for (const Aspect& a : aspects) {
    // Entries without a positive size are skipped, which also keeps the division below from
    // dividing by zero.
    if (a.x <= 0 || a.y <= 0) continue;
    // The entry is cut to two decimals while the screen is rounded, so an entry of the screen's
    // own ratio still fits: 13:6 gives 2.16 against 2.17 for 2340 x 1080.
    float ratio = std::trunc(static_cast<float>(a.x) / a.y * 100.0f) / 100.0f;
    if (ratio < rounded || Approximately(ratio, rounded)) {
      chosen = &a;
      break;
    }
  }
  if (chosen && chosen->type != 0) {
    if (auto* camera = GetComponent<Engine::Camera>())
      camera->SetOrthographicSize(SizeForAspect(camera->OrthographicSize(), camera->Aspect(), chosen->type, d));
    else Engine::Log::Error("SmartAspectRatio: no camera on " + Name());
  }
  // The fit scales the camera's current size, so running it again would scale the size twice.
  Object::Destroy(this);
}

}  // namespace ORBEX
