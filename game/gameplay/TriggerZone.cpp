/*
 * Runs a zone's actions when an accepted collider enters: OnTriggerEnter filters the entry and
 * starts one ExecuteEvent routine per event, which waits out the delay and then acts. Moves and
 * fades are nested routines spread over frames, and they check the target again after waiting, as
 * it may be gone by then. Fades work on material copies kept in FadedMaterials components on the
 * faded objects, not in the zone, so a later fade from this zone or another finds the same copies
 * and the settings to go back to.
 */
#include "game/gameplay/TriggerZone.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/ZoneEntrant.h"

namespace Game::Scripts::Triggers {

using Engine::Material;
using Engine::Vector3;

namespace {

// Level files give these enums by name, so changing a string here breaks the levels that use it.
const bool enumsRegistered = Engine::EnumNames<TriggerActionType>::Register(
                                 {{TriggerActionType::MoveObject, "MoveObject"},
                                  {TriggerActionType::ToggleActive, "ToggleActive"},
                                  {TriggerActionType::FadeObject, "FadeObject"},
                                  {TriggerActionType::ChangeMaterial, "ChangeMaterial"},
                                  {TriggerActionType::InvokeBoundEvent, "InvokeBoundEvent"}}) &&
                             Engine::EnumNames<AxisOption>::Register({{AxisOption::X, "X"},
                                                                      {AxisOption::Y, "Y"},
                                                                      {AxisOption::Z, "Z"},
                                                                      {AxisOption::XY, "XY"},
                                                                      {AxisOption::XZ, "XZ"},
                                                                      {AxisOption::YZ, "YZ"},
                                                                      {AxisOption::XYZ, "XYZ"}});

using E = TriggerEvent;
// The strings are the keys of an event in a level file. The chain stops at the first Add that
// returns false, leaving the fields after it unregistered.
const bool eventRegistered =
    Engine::StructFields<E>::Add("Name", &E::Name) && Engine::StructFields<E>::Add("actionType", &E::actionType) &&
    Engine::StructFields<E>::Add("target", &E::target) && Engine::StructFields<E>::Add("delay", &E::delay) &&
    Engine::StructFields<E>::Add("axisOption", &E::axisOption) &&
    Engine::StructFields<E>::Add("moveOffset", &E::moveOffset) &&
    Engine::StructFields<E>::Add("moveDuration", &E::moveDuration) &&
    Engine::StructFields<E>::Add("setActive", &E::setActive) &&
    Engine::StructFields<E>::Add("fadeTargetAlpha", &E::fadeTargetAlpha) &&
    Engine::StructFields<E>::Add("fadeSpeed", &E::fadeSpeed) &&
    Engine::StructFields<E>::Add("disableCollidersWhenInvisible", &E::disableCollidersWhenInvisible) &&
    Engine::StructFields<E>::Add("enableCollidersWhenVisible", &E::enableCollidersWhenVisible) &&
    Engine::StructFields<E>::Add("materialToApply", &E::materialToApply) &&
    Engine::StructFields<E>::Add("includeChildren", &E::includeChildren) &&
    Engine::StructFields<E>::Add("instancePerRenderer", &E::instancePerRenderer) &&
    Engine::StructFields<E>::Add("onEvent", &E::onEvent);

// Equal within a relative millionth, or both within a few of the smallest float.
bool Approximately(float a, float b) {
  // The tolerance shrinks with the values: 0.5 and 0.5000001 count as equal, but 0.000001 and 0 do
  // not. A fade to 0 therefore ends because MoveTowards lands on its target exactly.
  return std::fabs(a - b) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
}

float FloatOr0(const Material& m, const char* name) { return m.HasProperty(name) ? m.GetFloat(name) : 0.0f; }
int IntOr0(const Material& m, const char* name) { return m.HasProperty(name) ? m.GetInt(name) : 0; }
void SetKeyword(Material& m, const char* keyword, bool on) {
  if (on) m.EnableKeyword(keyword);
  else m.DisableKeyword(keyword);
}
// Reading and writing alpha both choose the property here, so they agree on a material that has
// both; _BaseColor wins.
const char* ColourProperty(const Material& m) {
  if (m.HasProperty("_BaseColor")) return "_BaseColor";
  if (m.HasProperty("_Color")) return "_Color";
  return nullptr;
}

// Covers the target's own colliders and those of its children, inactive ones included.
void SetColliders(Engine::GameObject& target, bool enabled) {
  for (Engine::Collider* collider : target.GetComponentsInChildren<Engine::Collider>(true))
    collider->SetEnabled(enabled);
}

}  // namespace

const bool TriggerZone::registered = Engine::TypeBuilder<TriggerZone>("TriggerZone")
                                         .Base<Engine::Behaviour>()
                                         .Field("triggerLayers", &TriggerZone::triggerLayers)
                                         .Field("oneTime", &TriggerZone::oneTime)
                                         .Field("cooldown", &TriggerZone::cooldown)
                                         .Field("events", &TriggerZone::events)
                                         .Done();

// The tests come before any change of state, so an entry that is turned away neither uses up a
// one-time zone nor restarts the cool-down.
void TriggerZone::OnTriggerEnter(Engine::Collider* other) {
  if (oneTime && _activated) return;
  if (!Components::Triggers::IsZoneEntrant(other) ||
      !Engine::LayerMask::Contains(triggerLayers, other->GetGameObject()->Layer()))
    return;
  const double now = Engine::Time::GameTime();
  // With a cool-down of 1 and a firing at 0 s, an entry at 0.5 s is ignored and one at exactly 1 s
  // fires.
  if (!oneTime && now < _nextAllowedTime) return;
  // A routine runs up to its first wait inside this call, so actions without a delay have already
  // begun when the loop ends.
  for (const TriggerEvent& e : events) StartRoutine(ExecuteEvent(e));
  if (oneTime) _activated = true;
  else _nextAllowedTime = now + cooldown;
}

// The event is taken by value because the routine outlives the call that started it; a reference
// into the zone's list would dangle if the list changed during a wait.
Engine::Routine TriggerZone::ExecuteEvent(TriggerEvent e) {
  if (e.delay > 0) co_await Engine::Wait::Seconds(e.delay);
  switch (e.actionType) {
    case TriggerActionType::MoveObject:
      // The target is looked at after the delay, not before, since it can disappear in between. An
      // event without one is skipped silently.
      if (e.target) {
        auto move = MoveObject(e);
        co_await std::move(move);
      }
      break;
    case TriggerActionType::ToggleActive:
      if (e.target) e.target->SetActive(e.setActive);
      break;
    case TriggerActionType::FadeObject:
      if (e.target) {
        auto fade = FadeObject(e);
        co_await std::move(fade);
      }
      break;
    case TriggerActionType::ChangeMaterial:
      if (e.target) ApplyMaterialSwap(e);
      break;
    // Needs no target of its own: the bound calls carry theirs.
    case TriggerActionType::InvokeBoundEvent: e.onEvent.Invoke(); break;
  }
}

Vector3 TriggerZone::ApplyAxisOption(Vector3 v, AxisOption option) {
  switch (option) {
    case AxisOption::X: return {v.x, 0, 0};
    case AxisOption::Y: return {0, v.y, 0};
    case AxisOption::Z: return {0, 0, v.z};
    case AxisOption::XY: return {v.x, v.y, 0};
    case AxisOption::XZ: return {v.x, 0, v.z};
    case AxisOption::YZ: return {0, v.y, v.z};
    // XYZ and values outside the enum keep the whole offset.
    case AxisOption::XYZ: break;
  }
  return v;
}

// Each position is worked out from the start, not added to the current one, so rounding does not
// build up. Two moves of one target running together overwrite each other instead of adding up.
Engine::Routine TriggerZone::MoveObject(TriggerEvent e) {
  const Vector3 start = e.target->GetTransform()->Position();
  const Vector3 end = start + ApplyAxisOption(e.moveOffset, e.axisOption);
  // Keeps the division below from being by zero; a duration of 0 arrives in the first step.
  const float duration = std::max(e.moveDuration, 1e-4f);
  float elapsed = 0;
  while (elapsed < duration) {
    // Time is added before the position is set, so the first step already moves: with frames of
    // 0.125 s and a duration of 1, it covers an eighth of the way.
    elapsed += Engine::Time::DeltaTime();
    if (!e.target) co_return;
    e.target->GetTransform()->SetPosition(start + (end - start) * std::min(1.0f, elapsed / duration));
    co_await Engine::Wait::NextFrame();
  }
  // Sets the exact end, which start + (end - start) can miss by rounding. This happens one frame
  // after the last step.
  if (e.target) e.target->GetTransform()->SetPosition(end);
}

// Prepares transparent copies for the renderers of the target and its children, steps one alpha
// for all of them to the goal, and finally switches colliders and, at full opacity, restores the
// opaque settings.
Engine::Routine TriggerZone::FadeObject(TriggerEvent e) {
  std::vector<FadedMaterials*> faded;
  for (Engine::Renderer* renderer : e.target->GetComponentsInChildren<Engine::Renderer>(true)) {
    if (renderer->SharedMaterials().empty()) continue;
    // One set of copies per renderer, whatever zone fades it: the settings captured before the
    // first fade are the opaque ones; a copy captured again would be mid-fade transparent.
    FadedMaterials* record = nullptr;
    // One object may hold several renderers, each with its own record, so the record is matched by
    // renderer.
    for (FadedMaterials* candidate : renderer->GetGameObject()->GetComponents<FadedMaterials>())
      if (candidate->renderer == renderer) record = candidate;
    // A record that no longer applies is refilled in place, so a renderer does not collect a
    // second one.
    if (!record || !record->StillApplied()) {
      if (!record) record = renderer->GetGameObject()->AddComponent<FadedMaterials>();
      record->renderer = renderer;
      const auto& shared = renderer->SharedMaterials();
      // Both lists run parallel to the material slots. An empty slot keeps a null copy, which the
      // loops below pass over.
      record->instances.assign(shared.size(), nullptr);
      record->originalStates.assign(shared.size(), OriginalMatState{});
      for (std::size_t slot = 0; slot < shared.size(); ++slot) {
        if (!shared[slot]) continue;
        // The copy keeps the fade off other objects that share the material. Its settings are
        // captured before the switch to transparent below.
        record->instances[slot] = shared[slot]->Clone();
        record->originalStates[slot] = CaptureOpaqueSettings(*record->instances[slot]);
      }
      renderer->SetSharedMaterials(record->instances);
    }
    // Reused copies are switched as well, since an earlier fade to full opacity has made them
    // opaque again.
    for (const auto& copy : record->instances)
      if (copy) SwitchToTransparent(*copy);
    faded.push_back(record);
  }
  if (faded.empty()) co_return;

  float current = 1;
  bool found = false;
  for (FadedMaterials* record : faded)
    for (const auto& copy : record->instances)
      if (copy && !found) {
        // The first copy found gives the starting alpha for all; copies at another alpha jump to
        // the common value at the first step.
        current = GetAlphaFromMaterial(*copy, 1);
        found = true;
      }
  const float targetA = std::clamp(e.fadeTargetAlpha, 0.0f, 1.0f);
  // A speed of zero or less would never reach the goal and keep the routine running for good.
  const float speed = std::max(e.fadeSpeed, 1e-4f);
  const auto setAll = [&faded](float alpha) {
    for (FadedMaterials* record : faded)
      for (const auto& copy : record->instances)
        if (copy) SetAlphaOnMaterial(*copy, alpha);
  };
  // At speed 2 and frames of 0.125 s, alpha goes from 1 through 0.75, 0.5 and 0.25 to 0. A fade
  // already at its goal skips the loop and finishes without waiting.
  while (!Approximately(current, targetA)) {
    current = Engine::Mathf::MoveTowards(current, targetA, speed * Engine::Time::DeltaTime());
    setAll(current);
    co_await Engine::Wait::NextFrame();
  }
  if (!e.target) co_return;
  // Colliders change only at the two ends; a fade to 0.5 leaves them as they are.
  if (Approximately(targetA, 0) && e.disableCollidersWhenInvisible) SetColliders(*e.target, false);
  if (Approximately(targetA, 1) && e.enableCollidersWhenVisible) SetColliders(*e.target, true);
  // Opaque settings return only at full alpha, because a partly faded material still has to blend.
  if (Approximately(targetA, 1)) {
    for (FadedMaterials* record : faded)
      for (std::size_t slot = 0; slot < record->instances.size(); ++slot)
        if (const auto& copy = record->instances[slot]) {
          RestoreOpaqueSettings(*copy, record->originalStates[slot]);
          SetAlphaOnMaterial(*copy, 1);
        }
  }
}

void TriggerZone::ApplyMaterialSwap(const TriggerEvent& e) {
  if (!e.materialToApply) return;
  std::vector<Engine::Renderer*> renderers = e.includeChildren
                                                 ? e.target->GetComponentsInChildren<Engine::Renderer>(true)
                                                 : e.target->GetComponents<Engine::Renderer>();
  for (Engine::Renderer* renderer : renderers) {
    // The slot count is kept, so each slot gets the new material; a renderer without slots stays
    // untouched.
    const std::size_t slots = renderer->SharedMaterials().size();
    if (slots == 0) continue;
    std::vector<std::shared_ptr<Material>> list(slots);
    // Clones are made per slot, so a renderer with three slots gets three. Without cloning, later
    // changes to the material show on all its users.
    for (auto& slot : list) slot = e.instancePerRenderer ? e.materialToApply->Clone() : e.materialToApply;
    renderer->SetSharedMaterials(std::move(list));
  }
}

// Must run before SwitchToTransparent, which overwrites these values. Missing properties are
// recorded as 0.
OriginalMatState TriggerZone::CaptureOpaqueSettings(const Material& m) {
  OriginalMatState s;
  s.valid = true;
  s.renderQueue = m.GetRenderQueue();
  s._Mode = FloatOr0(m, "_Mode");
  s._SrcBlend = IntOr0(m, "_SrcBlend");
  s._DstBlend = IntOr0(m, "_DstBlend");
  s._ZWrite = IntOr0(m, "_ZWrite");
  s.kwAlphaTest = m.IsKeywordEnabled("_ALPHATEST_ON");
  s.kwAlphaBlend = m.IsKeywordEnabled("_ALPHABLEND_ON");
  s.kwAlphaPremul = m.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON");
  s._Surface = FloatOr0(m, "_Surface");
  s._AlphaClip = FloatOr0(m, "_AlphaClip");
  return s;
}

// The shader name decides which properties change, and "Standard" is tested first. A name matching
// neither branch gets just the new render queue.
void TriggerZone::SwitchToTransparent(Material& m) {
  const std::string& shader = m.Shader();
  if (shader.find("Standard") != std::string::npos) {
    m.SetFloat("_Mode", 2);
    m.SetInt("_SrcBlend", 5);   // source alpha
    m.SetInt("_DstBlend", 10);  // one minus source alpha
    m.SetInt("_ZWrite", 0);
    m.DisableKeyword("_ALPHATEST_ON");
    m.EnableKeyword("_ALPHABLEND_ON");
    m.DisableKeyword("_ALPHAPREMULTIPLY_ON");
  } else if (shader.find("Universal Render Pipeline") != std::string::npos ||
             shader.find("HDRP") != std::string::npos) {
    // Properties are touched only where the material has them.
    if (m.HasProperty("_Surface")) m.SetFloat("_Surface", 1);
    if (m.HasProperty("_AlphaClip")) m.SetFloat("_AlphaClip", 0);
  }
  // Our own shaders blend by the colour's alpha whenever the queue is the transparent one.
  m.SetRenderQueue(Engine::RenderQueue::Transparent);
}

void TriggerZone::RestoreOpaqueSettings(Material& m, const OriginalMatState& s) {
  // A default state, as empty slots have, must not overwrite a material with zeros.
  if (!s.valid) return;
  if (m.HasProperty("_Mode")) m.SetFloat("_Mode", s._Mode);
  if (m.HasProperty("_SrcBlend")) m.SetInt("_SrcBlend", s._SrcBlend);
  if (m.HasProperty("_DstBlend")) m.SetInt("_DstBlend", s._DstBlend);
  if (m.HasProperty("_ZWrite")) m.SetInt("_ZWrite", s._ZWrite);
  // Keywords are set or cleared to match the capture, which also undoes those the switch turned
  // on.
  SetKeyword(m, "_ALPHATEST_ON", s.kwAlphaTest);
  SetKeyword(m, "_ALPHABLEND_ON", s.kwAlphaBlend);
  SetKeyword(m, "_ALPHAPREMULTIPLY_ON", s.kwAlphaPremul);
  if (m.HasProperty("_Surface")) m.SetFloat("_Surface", s._Surface);
  if (m.HasProperty("_AlphaClip")) m.SetFloat("_AlphaClip", s._AlphaClip);
  m.SetRenderQueue(s.renderQueue);
}

float TriggerZone::GetAlphaFromMaterial(const Material& m, float fallback) {
  const char* property = ColourProperty(m);
  return property ? m.GetColor(property).a : fallback;
}

// Rewrites the colour with its red, green and blue unchanged; a material without a colour property
// is left without one.
void TriggerZone::SetAlphaOnMaterial(Material& m, float alpha) {
  const char* property = ColourProperty(m);
  if (!property) return;
  Engine::Color colour = m.GetColor(property);
  colour.a = alpha;
  m.SetColor(property, colour);
}

}  // namespace Game::Scripts::Triggers
