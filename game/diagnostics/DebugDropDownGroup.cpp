/*
 * Gives a debug group its name and switches its content on and off. SetUp and Awake both end in
 * ShowName, so a group built in code and one read from a scene file are labelled alike.
 */
#include "game/diagnostics/DebugDropDownGroup.h"

#include <utility>

#include "engine/scene/TypeRegistry.h"
#include "game/diagnostics/DebugLabels.h"

namespace DevTools::DebugScene {

// The quoted names are what scene files refer to, so renaming one means changing the files that
// use it.
const bool DebugDropDownGroup::registered = Engine::TypeBuilder<DebugDropDownGroup>("DebugDropDownGroup")
                                                .Base<Engine::Behaviour>()
                                                .Field("_label", &DebugDropDownGroup::_label)
                                                .Field("_name", &DebugDropDownGroup::_name)
                                                .Field("_content", &DebugDropDownGroup::_content)
                                                .Field("_rectTransform", &DebugDropDownGroup::_rectTransform)
                                                .Method("SetActive", &DebugDropDownGroup::SetActive)
                                                .Done();

void DebugDropDownGroup::SetUp(std::string name, Engine::UI::Text* label, Engine::GameObject* content,
                               Engine::UI::RectTransform* rectTransform) {
  _name = std::move(name);
  _label = label;
  _content = content;
  _rectTransform = rectTransform;
  // Awake may already have run with the default name, so the new one is applied here.
  ShowName();
}

void DebugDropDownGroup::Awake() { ShowName(); }

// The object keeps the name unsplit, so lookups by path use the identifier; only the label gets
// the blanks.
void DebugDropDownGroup::ShowName() {
  GetGameObject()->SetName(_name);
  if (auto* label = _label.Get()) label->SetText(SplitWords(_name));
}

void DebugDropDownGroup::SetActive(bool active) {
  if (auto* content = _content.Get()) content->SetActive(active);
  // Sent after the content has switched, so a listener that measures the layout sees the new
  // state. It is sent even when no content is set.
  _onStateChanged.Invoke(this, active);
}

}  // namespace DevTools::DebugScene
