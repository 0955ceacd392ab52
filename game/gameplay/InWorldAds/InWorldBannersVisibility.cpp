/*
 * Hands a limited pool of ad placements round the level's slots. Start builds one list per banner
 * type, pairing each placement with a free flag, and CheckVisibility then moves placements between
 * those lists and the slots. Entries are not erased while in use; the flag alone tells whether a
 * placement is out. So TakeFree must be matched by a set on a slot, and MarkFree by a removal from
 * one.
 */
#include "game/gameplay/InWorldAds/InWorldBannersVisibility.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"

namespace InWorldAds {

namespace {
const bool dataFields = Engine::StructFields<InWorldBannersData>::Add("bannerType", &InWorldBannersData::bannerType) &&
                        Engine::StructFields<InWorldBannersData>::Add("placement", &InWorldBannersData::placement);
const bool boundsFields = Engine::StructFields<DetectionBounds>::Add("center", &DetectionBounds::center) &&
                          Engine::StructFields<DetectionBounds>::Add("size", &DetectionBounds::size);
}  // namespace

const bool InWorldBannersVisibility::registered =
    Engine::TypeBuilder<InWorldBannersVisibility>("InWorldBannersVisibility")
        .Base<Engine::Behaviour>()
        .Field("bannersDatas", &InWorldBannersVisibility::bannersDatas)
        .Field("bannerContainers", &InWorldBannersVisibility::bannerContainers)
        .Field("detectionBounds", &InWorldBannersVisibility::detectionBounds)
        .Field("maxAngle", &InWorldBannersVisibility::maxAngle)
        .Field("checkInterval", &InWorldBannersVisibility::checkInterval)
        .Done();

void InWorldBannersVisibility::Start() {
  _camera = Engine::Camera::Main();
  // Kept as a cosine so that the check needs one dot product and no arc cosine: 45 degrees gives
  // about 0.707. A maxAngle changed after Start has no effect on the check.
  _cosMaxAngle = std::cos(maxAngle * Engine::Mathf::Deg2Rad);
  _freeBanners.clear();
  for (const InWorldBannersData& data : bannersDatas) {
    FreeList list;
    for (const auto& placement : data.placement)
      if (placement) list.emplace_back(placement, true);
    // A later entry of a type replaces an earlier one.
    if (FreeList* existing = FreeListOf(data.bannerType)) *existing = std::move(list);
    else _freeBanners.emplace_back(data.bannerType, std::move(list));
  }
  for (const auto& container : bannerContainers)
    if (container) container->GetGameObject()->SetActive(false);
  // Must come before the check, which returns at once while this is false.
  _started = true;
  CheckVisibility();
}

void InWorldBannersVisibility::Update() {
  _sinceCheck += Engine::Time::DeltaTime();
  // The small tolerance absorbs rounding: ten frames of 0.05 s may sum to a hair under 0.5 and
  // would otherwise wait one more frame.
  if (_sinceCheck + 1e-4f < checkInterval) return;
  // Time past the interval is dropped, not carried over: with 0.3 s frames and a 0.5 s interval,
  // checks come every 0.6 s.
  _sinceCheck = 0;
  CheckVisibility();
}

bool InWorldBannersVisibility::IsVisible(const InWorldBannerContainer& container) const {
  if (!_camera) return false;
  const Engine::Vector3 eye = _camera->GetTransform()->Position();
  const Engine::Vector3 at = container.GetTransform()->Position();
  const Engine::Bounds box(eye + detectionBounds.center, detectionBounds.size);
  if (!box.Contains(at)) return false;
  const Engine::Vector3 towards = at - eye;
  const float distance = glm::length(towards);
  // A slot at the camera's own position has no direction; it counts as seen, and the division by
  // zero below is avoided.
  if (distance <= 1e-6f) return true;
  // With a 45 degree limit, a slot 10 ahead and 5 aside gives about 0.894 and is seen; one 5 ahead
  // and 10 aside gives about 0.447 and is not.
  return glm::dot(_camera->GetTransform()->Forward(), towards / distance) >= _cosMaxAngle;
}

void InWorldBannersVisibility::CheckVisibility() {
  if (!_started) return;
  if (!_camera) _camera = Engine::Camera::Main();
  // Without a camera IsVisible is false for each slot, so the origin used here affects only the
  // order in which slots are emptied.
  const Engine::Vector3 eye = _camera ? _camera->GetTransform()->Position() : Engine::Vector3{0, 0, 0};
  struct Slot {
    InWorldBannerContainer* container;
    float distance;
    bool visible;
  };
  std::vector<Slot> slots;
  for (const auto& container : bannerContainers) {
    if (!container) continue;
    slots.push_back({container.Get(), glm::length(container->GetTransform()->Position() - eye), IsVisible(*container)});
  }
  // Stable, so slots at equal distance keep their bannerContainers order and do not trade
  // placements from check to check.
  std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.distance < b.distance; });

  for (std::size_t i = 0; i < slots.size(); ++i) {
    InWorldBannerContainer& container = *slots[i].container;
    container.GetGameObject()->SetActive(slots[i].visible);
    if (!slots[i].visible) {
      // Null also when a nearer slot has already taken this one's placement earlier in the loop;
      // its flag must then stay "in use".
      if (Engine::Sdk::AdPlacement* freed = container.RemoveBannerPlacement()) MarkFree(container.bannerType, freed);
      continue;
    }
    if (container.IsOccuped()) continue;
    if (Engine::Sdk::AdPlacement* placement = TakeFree(container.bannerType)) {
      container.SetBannerPlacement(placement);
      continue;
    }
    // None free: the nearest farther slot of this type hands its placement over; it stays in use.
    for (std::size_t j = i + 1; j < slots.size(); ++j) {
      // Slots are sorted, so the first match is the nearest donor. With slots at 5, 10 and 20 and
      // placements on the last two, 5 takes from 10, then 10 on its own turn takes from 20, which
      // ends up empty if it has no farther donor.
      InWorldBannerContainer& donor = *slots[j].container;
      if (donor.bannerType != container.bannerType || !donor.IsOccuped()) continue;
      container.SetBannerPlacement(donor.RemoveBannerPlacement());
      break;
    }
  }
}

InWorldBannersVisibility::FreeList* InWorldBannersVisibility::FreeListOf(InWorldBannerType type) {
  for (auto& [listType, list] : _freeBanners)
    if (listType == type) return &list;
  return nullptr;
}

bool InWorldBannersVisibility::IsFree(const Engine::Sdk::AdPlacement* placement) const {
  for (const auto& [type, list] : _freeBanners)
    for (const auto& [known, free] : list)
      if (known.Get() == placement) return free;
  return false;
}

Engine::Sdk::AdPlacement* InWorldBannersVisibility::TakeFree(InWorldBannerType type) {
  FreeList* list = FreeListOf(type);
  if (!list) return nullptr;
  for (auto& [placement, free] : *list) {
    if (!free || !placement) continue;
    // Claimed before it is returned, so the caller must put it in a slot or it stays out of the
    // pool.
    free = false;
    return placement.Get();
  }
  return nullptr;
}

void InWorldBannersVisibility::MarkFree(InWorldBannerType type, Engine::Sdk::AdPlacement* placement) {
  FreeList* list = FreeListOf(type);
  if (!list) return;
  for (auto& [known, free] : *list)
    if (known.Get() == placement) free = true;
}

}  // namespace InWorldAds
