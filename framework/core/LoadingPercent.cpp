/*
 * Writes progress to the Text on its own object; the "0.0%" format multiplies by a hundred, so
 * 0.456 gives "45.6%", while a reset clears the text instead of showing "0.0%".
 */
#include "framework/core/LoadingPercent.h"

#include "engine/io/TextFormatter.h"
#include "engine/scene/TypeRegistry.h"

namespace ORBEX::SceneManagement {

const bool LoadingPercent::registered =
    Engine::TypeBuilder<LoadingPercent>("LoadingPercent").Base<LoadProgressListener>().Done();

void LoadingPercent::Awake() { percent_field = GetComponent<Engine::UI::Text>(); }

void LoadingPercent::ResetDisplay() {
  if (auto* target = percent_field.Get()) target->SetText({});
}

void LoadingPercent::OnLoadProgress(float progress) {
  if (auto* target = percent_field.Get()) target->SetText(Engine::TextFormatter::ToText(progress, "0.0%"));
}

}  // namespace ORBEX::SceneManagement
