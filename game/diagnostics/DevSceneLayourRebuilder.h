#pragma once
// DevSceneLayourRebuilder: keeps the debug scene's column laid out as its groups open and
// shut. A group inside another group changes its parent's height as well, which the outer
// layout only sees once the inner one has settled, so that outer pass runs again 0.2 s later
// (real time: the debug scene works at any time scale).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/diagnostics/DebugDropDownGroup.h"

namespace DevTools::DebugScene {

class DevSceneLayourRebuilder final : public Engine::Behaviour {
 public:
  static constexpr float kSettleSeconds = 0.2f;

  void SetContent(Engine::UI::RectTransform* content) { _content = content; }
  const std::vector<Engine::Ref<DebugDropDownGroup>>& Groups() const { return _groups; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnGroupChanged(DebugDropDownGroup* group, bool active);
  Engine::Routine RebuildAfterSettling(Engine::Ref<DebugDropDownGroup> parentGroup);

  Engine::Ref<Engine::UI::RectTransform> _content;
  std::vector<Engine::Ref<DebugDropDownGroup>> _groups;
};

}  // namespace DevTools::DebugScene
