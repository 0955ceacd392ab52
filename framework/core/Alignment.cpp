/*
 * Converts between an object's world position and an alignment mode with offsets, using the
 * camera's position and the world corners from GetScreen. CalculatePosition turns modes and
 * offsets into a position, and CalculateOffsetForPosition is its inverse; the component's own
 * methods find the camera and feed them its fields. The two switches must stay matched case by
 * case, or measuring an object and then aligning it would move it. Names for the modes and fields
 * are registered during static initialization.
 */
#include "framework/core/Alignment.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/GetScreen.h"

namespace ORBEX {
namespace {

using V = Alignment::vAlignment;
using H = Alignment::hAlignment;

// The constant exists to run the lambda once at static initialization; its value carries no
// information.
const bool enumsRegistered = [] {
  Engine::EnumNames<V>::Register({{V::none, "none"},
                                  {V::top, "top"},
                                  {V::center, "center"},
                                  {V::bottom, "bottom"},
                                  {V::centerRelative, "centerRelative"}});
  Engine::EnumNames<H>::Register({{H::none, "none"},
                                  {H::left, "left"},
                                  {H::center, "center"},
                                  {H::right, "right"},
                                  {H::centerRelative, "centerRelative"}});
  return true;
}();

// Gives the signed distance from the centre as a fraction of the centre-to-edge distance: p 15,
// centre 10 and edge 20 give 5 / 10 = 0.5. A view with no extent has reach 0, and returning 0
// avoids a division by zero that would put NaN or infinity into the offsets.
float RelativeOffset(float p, float centre, float edge) {
  float reach = std::fabs(edge - centre);
  return reach == 0 ? 0.0f : (p - centre) / reach;
}

}  // namespace

const bool Alignment::registered = Engine::TypeBuilder<Alignment>("Alignment")
                                       .Base<Engine::Behaviour>()
                                       .Field("awakeApply", &Alignment::awakeApply)
                                       .Field("relative", &Alignment::relative)
                                       .Field("vAlign", &Alignment::vAlign)
                                       .Field("hAlign", &Alignment::hAlign)
                                       .Field("xOffset", &Alignment::xOffset)
                                       .Field("yOffset", &Alignment::yOffset)
                                       .Done();

void Alignment::Awake() {
  if (awakeApply) SetAlignment();
}

// Tests the opposite of Awake's condition, so with an unchanged awakeApply the alignment is
// applied in one of the two and not in both.
void Alignment::Start() {
  if (!awakeApply) SetAlignment();
}

// The relative flag overrides the modes for this call and leaves hAlign and vAlign as they are, so
// clearing it brings them back. The offsets are then read as fractions, not world units. Without a
// camera the object stays where it is.
void Alignment::SetAlignment() {
  Engine::Camera* camera = GetScreen::FindCamera();
  if (!camera) {
    Engine::Log::Error("Alignment: no camera to align " + Name() + " to");
    return;
  }
  Engine::Transform* t = GetTransform();
  t->SetPosition(CalculatePosition(t->Position(), camera, relative ? H::centerRelative : hAlign,
                                   relative ? V::centerRelative : vAlign, xOffset, yOffset));
}

// Offsets and modes have to change together: an offset of 5 world units read as a fraction would
// put the object five half-screens from the centre. Without a camera none of the four fields is
// touched.
void Alignment::GetRelativePosition() {
  Engine::Camera* camera = GetScreen::FindCamera();
  if (!camera) {
    Engine::Log::Error("Alignment: no camera to measure " + Name() + " from");
    return;
  }
  Engine::Vector3 p = GetTransform()->Position();
  // Both axes are measured, so switching to the relative modes leaves the object in place.
  Engine::Vector2 offset = CalculateOffsetForPosition(p, camera, H::centerRelative, V::centerRelative);
  xOffset = offset.x;
  yOffset = offset.y;
  hAlign = H::centerRelative;
  vAlign = V::centerRelative;
}

Engine::Vector3 Alignment::CalculatePosition(Engine::Vector3 current, Engine::Camera* mainCamera, hAlignment horizontal,
                                             vAlignment vertical, float xOffset, float yOffset) {
  Engine::Vector3 c = mainCamera->GetTransform()->Position();
  Engine::Vector3 min = GetScreen::MinWorld(mainCamera), max = GetScreen::MaxWorld(mainCamera);
  // Starting from the current position keeps z, and keeps x or y when that axis is none.
  Engine::Vector3 out = current;
  switch (horizontal) {
    case H::left: out.x = min.x + xOffset; break;
    case H::center: out.x = c.x + xOffset; break;
    // Offsets are added in world direction at both edges, so moving inward from the right or top
    // takes a negative one: max.x 20 with -1 gives 19.
    case H::right: out.x = max.x + xOffset; break;
    // A fraction of 1 lands on the right edge and -1 equally far to the left. With the camera at
    // 10 and the edge at 20, 0.5 gives 15.
    case H::centerRelative: out.x = c.x + std::fabs(max.x - c.x) * xOffset; break;
    case H::none: break;
  }
  switch (vertical) {
    case V::top: out.y = max.y + yOffset; break;
    case V::center: out.y = c.y + yOffset; break;
    case V::bottom: out.y = min.y + yOffset; break;
    case V::centerRelative: out.y = c.y + std::fabs(max.y - c.y) * yOffset; break;
    case V::none: break;
  }
  return out;
}

Engine::Vector2 Alignment::CalculateOffsetForPosition(Engine::Vector3 p, Engine::Camera* mainCamera,
                                                      hAlignment horizontal, vAlignment vertical) {
  Engine::Vector3 c = mainCamera->GetTransform()->Position();
  Engine::Vector3 min = GetScreen::MinWorld(mainCamera), max = GetScreen::MaxWorld(mainCamera);
  // An axis with mode none keeps offset 0, since no offset affects its position.
  Engine::Vector2 offset{0, 0};
  switch (horizontal) {
    case H::left: offset.x = p.x - min.x; break;
    case H::center: offset.x = p.x - c.x; break;
    case H::right: offset.x = p.x - max.x; break;
    case H::centerRelative: offset.x = RelativeOffset(p.x, c.x, max.x); break;
    case H::none: break;
  }
  switch (vertical) {
    case V::top: offset.y = p.y - max.y; break;
    case V::center: offset.y = p.y - c.y; break;
    case V::bottom: offset.y = p.y - min.y; break;
    case V::centerRelative: offset.y = RelativeOffset(p.y, c.y, max.y); break;
    case V::none: break;
  }
  return offset;
}

}  // namespace ORBEX
