#pragma once
// AdPlacement: a surface in the level that shows an in-game ad (a billboard or a video
// screen). It shows a test advertisement while the in-game ad SDK is started and its object
// is active; a tap counts as a click only while click interaction is on. The mesh bend
// settings are kept and applied by BendMesh as the SDK would bend the surface.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine::Sdk {

enum class MeshBendAxis { X = 0, Y = 1, Z = 2 };
enum class MeshBendDirection { Positive = 0, Negative = 1 };

class AdPlacement : public Behaviour {
 public:
  AdPlacement();
  ~AdPlacement() override;

  static const bool registered;

  const std::string& PlacementId() const { return _placementId; }
  bool IsShowingAd() const;
  // What a painter writes on the board.
  std::string Label() const;

  bool ClickInteraction() const { return _clickInteraction; }
  void SetClickInteraction(bool enabled) { _clickInteraction = enabled; }
  // A tap on the board; true when it counted as a click.
  bool Click();
  int ClickCount() const { return _clicks; }
  Event<AdPlacement&> Clicked;

  int meshSegments = 10;
  float meshBendAmount = 0;
  MeshBendAxis meshBendAxis = MeshBendAxis::Y;
  MeshBendDirection meshBendDirection = MeshBendDirection::Positive;
  void BendMesh();
  // The bend last applied: amount signed by direction (0 when flat).
  float AppliedBend() const { return _appliedBend; }

 private:
  std::string _placementId;
  std::string _format = "Billboard";
  bool _clickInteraction = true;
  int _clicks = 0;
  float _appliedBend = 0;
};

}  // namespace Engine::Sdk
