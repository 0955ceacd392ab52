/*
 * A slot holds at most one ad placement and moves it through a simple cycle: seating switches the
 * board on, parents it to the slot and bends its mesh; removal switches it off and returns it for
 * use elsewhere. The occupied flag guards both ends, so a filled slot must be emptied before it
 * takes another board.
 */
#include "game/gameplay/InWorldAds/InWorldBannerContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"

namespace InWorldAds {

namespace {
const bool typeNames = Engine::EnumNames<InWorldBannerType>::Register({
    {InWorldBannerType::Video_4_3, "Video_4_3"},
    {InWorldBannerType::Video_16_9, "Video_16_9"},
    {InWorldBannerType::Billboard_970_250, "Billboard_970_250"},
    {InWorldBannerType::Billboard_728_90, "Billboard_728_90"},
});
}  // namespace

const bool InWorldBannerContainer::registered = Engine::TypeBuilder<InWorldBannerContainer>("InWorldBannerContainer")
                                                    .Base<Engine::Behaviour>()
                                                    .Field("bannerType", &InWorldBannerContainer::bannerType)
                                                    .Field("meshSegments", &InWorldBannerContainer::meshSegments)
                                                    .Field("meshBendAmount", &InWorldBannerContainer::meshBendAmount)
                                                    .Field("meshBendAxis", &InWorldBannerContainer::meshBendAxis)
                                                    .Field("meshBendDirection",
                                                           &InWorldBannerContainer::meshBendDirection)
                                                    .Done();

void InWorldBannerContainer::SetBannerPlacement(Engine::Sdk::AdPlacement* placement) {
  // A full slot silently keeps its board and the new one is left untouched, so callers can't swap
  // by setting twice.
  if (_isOccuped || !placement) return;
  _bannerPlacement = placement;
  _isOccuped = true;
  placement->GetGameObject()->SetActive(true);
  Engine::Transform* board = placement->GetTransform();
  board->SetParent(GetTransform(), false);
  // The board may arrive with values from elsewhere; a local scale of 5, 5, 5 becomes 1, 1, 1,
  // leaving the slot's own transform to decide pose and size.
  board->SetLocalPosition({0, 0, 0});
  board->SetLocalScale({1, 1, 1});
  board->SetLocalRotation(Engine::IdentityRotation());
  // The slot's bend settings must be copied before BendMesh applies them: amount 0.3 with
  // direction Negative gives an applied bend of -0.3.
  placement->meshSegments = meshSegments;
  placement->meshBendAmount = meshBendAmount;
  placement->meshBendAxis = meshBendAxis;
  placement->meshBendDirection = meshBendDirection;
  placement->BendMesh();
}

Engine::Sdk::AdPlacement* InWorldBannerContainer::RemoveBannerPlacement() {
  if (!_isOccuped) return nullptr;
  _isOccuped = false;
  Engine::Sdk::AdPlacement* placement = _bannerPlacement.Get();
  _bannerPlacement = nullptr;
  // The board stays a child of this slot, inactive, until another slot reparents it. The reference
  // can be null here if the board was destroyed while seated; the slot is freed all the same and
  // null is returned.
  if (placement) placement->GetGameObject()->SetActive(false);
  return placement;
}

}  // namespace InWorldAds
