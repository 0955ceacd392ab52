#pragma once
// DebugDropDownGroup: one collapsible group of the debug scene: a header that opens and shuts
// its content (bind a toggle's new value to SetActive) and a label showing its name with the
// words split. The object takes the group's name when it wakes, so a scene file names it once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace DevTools::DebugScene {

class DebugDropDownGroup final : public Engine::Behaviour {
 public:
  void SetActive(bool active);

  Engine::Event<DebugDropDownGroup*, bool>& OnStateChanged() { return _onStateChanged; }
  Engine::UI::RectTransform* RectTransform() const { return _rectTransform.Get(); }
  Engine::GameObject* Content() const { return _content.Get(); }
  const std::string& GroupName() const { return _name; }

  // What a scene file sets, for a group put together in code.
  void SetUp(std::string name, Engine::UI::Text* label, Engine::GameObject* content,
             Engine::UI::RectTransform* rectTransform);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  void ShowName();

  Engine::Event<DebugDropDownGroup*, bool> _onStateChanged;
  Engine::Ref<Engine::UI::Text> _label;
  std::string _name = "Common";
  Engine::Ref<Engine::GameObject> _content;
  Engine::Ref<Engine::UI::RectTransform> _rectTransform;
};

}  // namespace DevTools::DebugScene
