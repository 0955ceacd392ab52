/*
 * Each casting frame collects the renderers between camera and target, gives new ones transparent
 * material copies, moves the alpha of every held renderer and restores those that are opaque
 * again. An entry in _entries owns the original materials and the copies from StartFading until
 * Restore. The order within a pass matters: CollectHits fills _hitThisFrame, which AdvanceFades
 * reads to choose targets, and AdvanceFades fills s_restore, which RestoreScheduled empties.
 * Frames without a cast run only the last two steps, with the targets left by the last cast.
 */
#include "game/gameplay/CameraObstructionFader.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gameplay/TriggerZone.h"

namespace Game::Scripts::Level {

using Engine::Material;
using Engine::Renderer;
using MaterialList = std::vector<std::shared_ptr<Material>>;

namespace {

// Shared by every fader: one runs at a time on the main thread, and a frame then allocates
// nothing unless a renderer starts fading.
std::array<Engine::RaycastHit, CameraObstructionFader::kMaxHits> s_hits;
// Holds each renderer of the latest cast once, as raw pointers meant only for the pass that
// collected them.
std::vector<Renderer*> s_hitRenderers;
std::vector<int> s_keys;
std::vector<int> s_restore;

const bool strategyNames = Engine::EnumNames<FadeStrategy>::Register({
    {FadeStrategy::AutoTransparentClone, "AutoTransparentClone"},
    {FadeStrategy::UseTransparentTemplate, "UseTransparentTemplate"},
});

// The rate is alpha per second: 0.08 s gives 12.5. The instant rate of 999 moves about 16 in a 60
// Hz frame, more than the whole range from 0 to 1, so the fade ends in one step.
float FadeRate(float seconds) { return seconds > 0 ? 1 / seconds : CameraObstructionFader::kInstantFadeRate; }

}  // namespace

const bool CameraObstructionFader::registered = Engine::TypeBuilder<CameraObstructionFader>("CameraObstructionFader")
                                                    .Base<Engine::Behaviour>()
                                                    .Field("target", &CameraObstructionFader::target)
                                                    .Field("cam", &CameraObstructionFader::cam)
                                                    .Field("occluderLayers", &CameraObstructionFader::occluderLayers)
                                                    .Field("sphereRadius", &CameraObstructionFader::sphereRadius)
                                                    .Field("extraDistance", &CameraObstructionFader::extraDistance)
                                                    .Field("obstructedAlpha", &CameraObstructionFader::obstructedAlpha)
                                                    .Field("fadeOutTime", &CameraObstructionFader::fadeOutTime)
                                                    .Field("fadeInTime", &CameraObstructionFader::fadeInTime)
                                                    .Field("strategy", &CameraObstructionFader::strategy)
                                                    .Field("transparentTemplate",
                                                           &CameraObstructionFader::transparentTemplate)
                                                    .Field("updateInterval", &CameraObstructionFader::updateInterval)
                                                    .Done();

float CameraObstructionFader::CurrentAlpha(const Renderer& renderer) const {
  auto it = _entries.find(renderer.GetInstanceID());
  return it == _entries.end() ? 1.0f : it->second.currentA;
}

bool CameraObstructionFader::IsFading(const Renderer& renderer) const {
  return _entries.count(renderer.GetInstanceID()) != 0;
}

void CameraObstructionFader::LateUpdate() {
  ++_frameCounter;
  // With an interval of 3, frames 3, 6 and 9 cast. The lower bound of 1 keeps a zero interval from
  // becoming a division by zero.
  if (_frameCounter % std::max(1, updateInterval) != 0) {
    if (!_entries.empty()) {
      AdvanceFades(false);
      RestoreScheduled();
    }
    return;
  }
  FullPass();
}

void CameraObstructionFader::FullPass() {
  if (!target) return;
  Engine::Camera* camera = cam ? cam.Get() : Engine::Camera::Main();
  if (!camera) return;
  _hitThisFrame.clear();
  const Engine::Vector3 from = camera->GetTransform()->Position();
  const Engine::Vector3 toTarget = target->Position() - from;
  const float distance = Engine::Vector::Magnitude(toTarget);
  // Leaving here avoids dividing by a distance near zero below. No entry is re-aimed, so held
  // renderers keep their last target.
  if (distance <= kMinViewDistance) return;
  // The division yields a unit direction, and the reach is in metres: a target 10 m away with 0.25
  // extra is cast for 10.25.
  CollectHits(from, toTarget / distance, distance + std::max(0.0f, extraDistance));
  for (Renderer* renderer : s_hitRenderers) {
    auto it = _entries.find(renderer->GetInstanceID());
    // A renderer already held must not go through StartFading again: its current materials are the
    // copies, and they would be saved as the originals.
    if (it != _entries.end()) it->second.targetA = obstructedAlpha;
    else StartFading(*renderer);
  }
  AdvanceFades(true);
  RestoreScheduled();
}

void CameraObstructionFader::CollectHits(Engine::Vector3 from, Engine::Vector3 direction, float reach) {
  s_hitRenderers.clear();
  const auto triggers = Engine::QueryTriggerInteraction::Ignore;
  const int count = sphereRadius > 0
                        ? Engine::Physics::SphereCastNonAlloc(from, sphereRadius, direction, s_hits, reach,
                                                              occluderLayers, triggers)
                        : Engine::Physics::RaycastNonAlloc(from, direction, s_hits, reach, occluderLayers, triggers);
  for (int i = 0; i < count; ++i) {
    Engine::Collider* collider = s_hits[static_cast<std::size_t>(i)].collider;
    if (!collider || collider->GetTransform()->IsChildOf(target.Get())) continue;
    auto* renderer = collider->GetComponent<Renderer>();
    if (!renderer || !renderer->Enabled()) continue;
    // The set drops repeats, so an object hit through several colliders is listed once.
    // AdvanceFades later reads the same set to tell hit renderers from clear ones.
    if (_hitThisFrame.insert(renderer->GetInstanceID()).second) s_hitRenderers.push_back(renderer);
  }
}

// The entry starts at alpha 1, and the AdvanceFades call of the same pass takes the first step. A
// renderer without materials still gets an entry, but its empty copy list means nothing on it is
// replaced.
void CameraObstructionFader::StartFading(Renderer& renderer) {
  Entry entry;
  entry.r = &renderer;
  entry.original = renderer.SharedMaterials();
  entry.faded = MakeTransparentCopies(entry.original);
  entry.currentA = 1;
  entry.targetA = obstructedAlpha;
  if (!entry.faded.empty()) renderer.SetSharedMaterials(entry.faded);
  _entries.emplace(renderer.GetInstanceID(), std::move(entry));
}

void CameraObstructionFader::AdvanceFades(bool fullPass) {
  // A casting frame moves the fades by the whole interval's time. At 60 Hz with an interval of 3
  // that is 0.05 s, so fading out over 0.08 s takes alpha from 1 to 0.375 in one step.
  const float frameTime = Engine::Time::DeltaTime() * static_cast<float>(fullPass ? std::max(1, updateInterval) : 1);
  s_keys.clear();
  s_restore.clear();
  for (const auto& [id, entry] : _entries) s_keys.push_back(id);
  for (int id : s_keys) {
    Entry& entry = _entries.at(id);
    if (!entry.r) {
      // The renderer is gone; its copies go with it.
      s_restore.push_back(id);
      continue;
    }
    const bool hit = _hitThisFrame.count(id) != 0;
    if (fullPass) entry.targetA = hit ? obstructedAlpha : 1.0f;
    // The direction of movement picks the time, so a fade that turns round halfway changes rate at
    // once and continues from its current alpha.
    const float time = entry.targetA < entry.currentA ? fadeOutTime : fadeInTime;
    // MoveTowards stops at the target. At 60 Hz the fade-out step is about 0.208, so alpha goes 1,
    // 0.792, 0.583, 0.375 and then 0.3, not 0.167.
    const float next = Engine::Mathf::MoveTowards(entry.currentA, entry.targetA, frameTime * FadeRate(time));
    // Once the alpha has settled, the copies are no longer written to.
    if (!Engine::Mathf::Approximately(next, entry.currentA)) {
      entry.currentA = next;
      for (const auto& copy : entry.faded)
        if (copy) Triggers::TriggerZone::SetAlphaOnMaterial(*copy, next);
    }
    // Between casts the hit set is out of date, so the entry's own target tells whether the last
    // cast saw the view clear.
    const bool clear = fullPass ? !hit : entry.targetA >= 1;
    // The id is only noted here. RestoreScheduled erases the entry afterwards, so the map does not
    // change during this loop.
    if (clear && Engine::Mathf::Approximately(entry.currentA, 1)) s_restore.push_back(id);
  }
}

void CameraObstructionFader::RestoreScheduled() {
  for (int id : s_restore) {
    auto it = _entries.find(id);
    if (it == _entries.end()) continue;
    Restore(it->second);
    _entries.erase(it);
  }
  s_restore.clear();
}

void CameraObstructionFader::Restore(Entry& entry) {
  // The renderer may have been destroyed during the fade. Its materials are then left alone, but
  // the copies below are still destroyed.
  if (Renderer* renderer = entry.r.Get(); renderer && !entry.faded.empty())
    renderer->SetSharedMaterials(entry.original);
  // Copies are made for this fade alone: nothing may go on drawing with them once it ends.
  for (const auto& copy : entry.faded)
    if (copy) Engine::Object::Destroy(copy.get());
  // With the list empty, restoring the same entry again would change nothing.
  entry.faded.clear();
}

void CameraObstructionFader::OnDisable() {
  // Restore changes the entry it is given but not the map, so the entries can be cleared together
  // after the loop.
  for (auto& [id, entry] : _entries) Restore(entry);
  _entries.clear();
  _hitThisFrame.clear();
}

// Builds one copy per slot in the same order, keeping null slots null, so every material stays at
// its index when the list replaces the renderer's own.
MaterialList CameraObstructionFader::MakeTransparentCopies(const MaterialList& source) const {
  MaterialList copies;
  if (source.empty()) return copies;
  copies.reserve(source.size());
  for (const auto& material : source) {
    if (!material) {
      copies.push_back(nullptr);
      continue;
    }
    std::shared_ptr<Material> copy;
    // Without a template this strategy falls through to cloning the renderer's own material.
    if (strategy == FadeStrategy::UseTransparentTemplate && transparentTemplate) {
      // The template's shader with the renderer's colours and textures.
      copy = transparentTemplate->Clone();
      copy->CopyPropertiesFromMaterial(*material);
      // Setting the shader after the property copy makes the template's shader the final one,
      // whatever the copy brought over.
      copy->SetShader(transparentTemplate->Shader());
      copy->SetName(material->Name() + " (Faded)");
    } else {
      copy = material->Clone();
    }
    Triggers::TriggerZone::SwitchToTransparent(*copy);
    // Alpha 1 matches the entry's starting currentA, so the fade begins from opaque even when the
    // source colour had a lower alpha.
    Triggers::TriggerZone::SetAlphaOnMaterial(*copy, 1);
    copies.push_back(std::move(copy));
  }
  return copies;
}

}  // namespace Game::Scripts::Level
