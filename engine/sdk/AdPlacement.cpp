/*
 * Implements an in-game ad surface as a scene component. It registers its fields and enum names
 * during static initialisation, keeps itself in the list of live instances, and accepts clicks
 * only while it is showing an ad.
 */
#include "engine/sdk/AdPlacement.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/LiveInstances.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/InGameAds.h"

namespace Engine::Sdk {

namespace {
// These constants exist for their initialisers; being defined above AdPlacement::registered, they
// run before the type is registered.
const bool axisNames = EnumNames<MeshBendAxis>::Register(
    {{MeshBendAxis::X, "X"}, {MeshBendAxis::Y, "Y"}, {MeshBendAxis::Z, "Z"}});
const bool directionNames = EnumNames<MeshBendDirection>::Register(
    {{MeshBendDirection::Positive, "Positive"}, {MeshBendDirection::Negative, "Negative"}});
}  // namespace

const bool AdPlacement::registered = TypeBuilder<AdPlacement>("AdPlacement")
                                         .Base<Behaviour>()
                                         .Field("_placementId", &AdPlacement::_placementId)
                                         .Field("_format", &AdPlacement::_format)
                                         .Field("_clickInteraction", &AdPlacement::_clickInteraction)
                                         .Field("meshSegments", &AdPlacement::meshSegments)
                                         .Field("meshBendAmount", &AdPlacement::meshBendAmount)
                                         .Field("meshBendAxis", &AdPlacement::meshBendAxis)
                                         .Field("meshBendDirection", &AdPlacement::meshBendDirection)
                                         .Done();

// Paired with the destructor, so the live list holds no pointer to a destroyed placement.
AdPlacement::AdPlacement() { LiveInstances<AdPlacement>::Add(this); }

AdPlacement::~AdPlacement() { LiveInstances<AdPlacement>::Remove(this); }

bool AdPlacement::IsShowingAd() const {
  return InGameAds::IsStarted() && Enabled() && GetGameObject() && GetGameObject()->ActiveInHierarchy();
}

std::string AdPlacement::Label() const {
  // Without a placement id the last separator is dropped too.
  return _placementId.empty() ? fmt::format("Test advertisement · {}", _format)
                              : fmt::format("Test advertisement · {} · {}", _format, _placementId);
}

bool AdPlacement::Click() {
  if (!_clickInteraction || !IsShowingAd()) return false;
  // Counted before the event, so handlers see a total that includes this click; refused clicks are
  // not counted.
  ++_clicks;
  Clicked.Invoke(*this);
  return true;
}

void AdPlacement::BendMesh() {
  // An amount of 0.5 with Negative gives -0.5, and with no segments the bend is 0. Later field
  // changes take effect only on the next call.
  _appliedBend = meshSegments > 0
                     ? (meshBendDirection == MeshBendDirection::Negative ? -meshBendAmount : meshBendAmount)
                     : 0;
}

}  // namespace Engine::Sdk
