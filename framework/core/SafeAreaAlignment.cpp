/*
 * Puts an object at an edge or the centre of a world-space rectangle, plus an offset, with each
 * axis handled on its own. The rectangle is the safe area or the camera's whole view, as
 * relativeSafeArea says. The component aligns once, in Awake or in Start, and does not follow
 * later screen changes; SetAlignment has to be called again for that. The two static calculations
 * read no component fields, so other code can use them without an instance.
 */
#include "framework/core/SafeAreaAlignment.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/GetScreen.h"
#include "framework/core/SafeAreaContainer.h"

namespace ORBEX {
namespace {

using V = SafeAreaAlignment::vAlignment;
using H = SafeAreaAlignment::hAlignment;

// Static initialisers in one file run from top to bottom, so the enum names exist before the
// fields of these types are registered below.
const bool enumsRegistered = [] {
  Engine::EnumNames<V>::Register({{V::none, "none"}, {V::top, "top"}, {V::center, "center"}, {V::bottom, "bottom"}});
  Engine::EnumNames<H>::Register({{H::none, "none"}, {H::left, "left"}, {H::center, "center"}, {H::right, "right"}});
  return true;
}();

}  // namespace

const bool SafeAreaAlignment::registered = Engine::TypeBuilder<SafeAreaAlignment>("SafeAreaAlignment")
                                               .Base<Engine::Behaviour>()
                                               .Field("awakeApply", &SafeAreaAlignment::awakeApply)
                                               .Field("relativeSafeArea", &SafeAreaAlignment::relativeSafeArea)
                                               .Field("vAlign", &SafeAreaAlignment::vAlign)
                                               .Field("hAlign", &SafeAreaAlignment::hAlign)
                                               .Field("xOffset", &SafeAreaAlignment::xOffset)
                                               .Field("yOffset", &SafeAreaAlignment::yOffset)
                                               .Done();

void SafeAreaAlignment::Awake() {
  if (awakeApply) SetAlignment();
}

// Reads the flag again, so awakeApply must keep its value from Awake to Start for exactly one
// alignment.
void SafeAreaAlignment::Start() {
  if (!awakeApply) SetAlignment();
}

void SafeAreaAlignment::SetAlignment() {
  Engine::Camera* camera = GetScreen::FindCamera();
  if (!camera) {
    Engine::Log::Error("SafeAreaAlignment: no camera to align " + Name() + " to");
    return;
  }
  Engine::Transform* t = GetTransform();
  t->SetPosition(CalculatePosition(t->Position(), camera, hAlign, vAlign, xOffset, yOffset, relativeSafeArea));
}

Engine::Vector3 SafeAreaAlignment::CalculatePosition(Engine::Vector3 current, Engine::Camera* mainCamera,
                                                     hAlignment horizontal, vAlignment vertical, float xOffset,
                                                     float yOffset, bool relativeSafeArea) {
  Engine::Vector3 centre, min, max;
  // The safe area branch does not use mainCamera: SafeAreaContainer looks up the scene camera
  // itself.
  if (relativeSafeArea) {
    centre = SafeAreaContainer::CenterSafeAreaWorld();
    min = SafeAreaContainer::MinSafeAreaWorld();
    max = SafeAreaContainer::MaxSafeAreaWorld();
  } else {
    centre = mainCamera->GetTransform()->Position();
    min = GetScreen::MinWorld(mainCamera);
    max = GetScreen::MaxWorld(mainCamera);
  }
  // Starting from current keeps z, and x or y where the alignment is none.
  Engine::Vector3 out = current;
  switch (horizontal) {
    case H::left: out.x = min.x + xOffset; break;
    case H::center: out.x = centre.x + xOffset; break;
    // Offsets are added as signed values: max.x 20 with xOffset -0.5 gives 19.5, inside the right
    // edge.
    case H::right: out.x = max.x + xOffset; break;
    case H::none: break;
  }
  switch (vertical) {
    case V::top: out.y = max.y + yOffset; break;
    case V::center: out.y = centre.y + yOffset; break;
    case V::bottom: out.y = min.y + yOffset; break;
    case V::none: break;
  }
  return out;
}

// The inverse of CalculatePosition with relativeSafeArea false: for a view of x 0..20, p.x 18
// gives 18 at left, 8 at center and -2 at right. An axis set to none gives 0.
Engine::Vector2 SafeAreaAlignment::CalculateOffsetForPosition(Engine::Vector3 p, Engine::Camera* mainCamera,
                                                              hAlignment horizontal, vAlignment vertical) {
  Engine::Vector3 c = mainCamera->GetTransform()->Position();
  Engine::Vector3 min = GetScreen::MinWorld(mainCamera), max = GetScreen::MaxWorld(mainCamera);
  Engine::Vector2 offset{0, 0};
  switch (horizontal) {
    case H::left: offset.x = p.x - min.x; break;
    case H::center: offset.x = p.x - c.x; break;
    case H::right: offset.x = p.x - max.x; break;
    case H::none: break;
  }
  switch (vertical) {
    case V::top: offset.y = p.y - max.y; break;
    case V::center: offset.y = p.y - c.y; break;
    case V::bottom: offset.y = p.y - min.y; break;
    case V::none: break;
  }
  return offset;
}

}  // namespace ORBEX
