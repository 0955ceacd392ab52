// Per-frame cost of a static UI scene (a canvas with a panel, a title, a column of buttons
// and a toggle, an event system) against the frame of an empty scene, which like every game
// scene reads the input devices (the UI scene reads them for its pointers). Repetitions run
// interleaved; the medians give the ratio printed last, "ui frame ratio (static ui / empty
// scene): X", with the ratio to a bare runtime that reads nothing beside it; the goal is at
// most 3.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "InterleavedRuns.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

RuntimeOptions Options() {
  RuntimeOptions options;
  options.application.screenWidth = 1280;
  options.application.screenHeight = 720;
  return options;
}

GameObject* Child(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetParent(parent->GetTransform(), false);
  RectTransform::Ensure(go);
  return go;
}

Text* Label(GameObject* parent, const std::string& text) {
  GameObject* go = Child("Label", parent);
  RectTransform::Of(go)->Stretch();
  auto* label = go->AddComponent<Text>();
  label->SetText(text);
  label->SetRaycastTarget(false);
  return label;
}

void BuildWindow() {
  EventSystem::EnsureExists();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  canvas->AddComponent<GraphicRaycaster>();

  GameObject* panel = Child("Panel", canvas);
  RectTransform::Of(panel)->SetSizeDelta({400, 500});
  panel->AddComponent<Image>();
  auto* column = panel->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(8);
  column->SetChildControlHeight(true);
  column->SetChildControlWidth(true);

  Label(Child("Title", panel), "Settings");
  for (const char* name : {"Play", "Shop", "Friends", "Options"}) {
    GameObject* button = Child(name, panel);
    button->AddComponent<Image>();
    button->AddComponent<Button>();
    button->AddComponent<LayoutElement>()->SetPreferredHeight(60);
    Label(button, name);
  }
  GameObject* sound = Child("Sound", panel);
  auto* background = sound->AddComponent<Image>();
  auto* toggle = sound->AddComponent<Toggle>();
  toggle->SetTargetGraphic(background);
  GameObject* check = Child("Check", sound);
  RectTransform::Of(check)->Stretch();
  toggle->SetCheckGraphic(check->AddComponent<Image>());
}

void BM_BareFrame(benchmark::State& state) {
  Runtime runtime(Options());
  runtime.RunFrames(3);
  for (auto _ : state) runtime.Step();
}

void BM_EmptyFrame(benchmark::State& state) {
  Runtime runtime(Options());
  InputSystem::Current();
  runtime.RunFrames(3);
  for (auto _ : state) runtime.Step();
}

void BM_StaticUIFrame(benchmark::State& state) {
  Runtime runtime(Options());
  BuildWindow();
  runtime.RunFrames(3);  // starts, first layout
  for (auto _ : state) runtime.Step();
}

BENCHMARK(BM_BareFrame)->Repetitions(9);
BENCHMARK(BM_EmptyFrame)->Repetitions(9);
BENCHMARK(BM_StaticUIFrame)->Repetitions(9);

}  // namespace

int main(int argc, char** argv) {
  const auto medians = Bench::RunInterleaved(argc, argv);
  std::printf("ui frame ratio (static ui / empty scene): %.2f (to a bare runtime: %.2f)\n",
              Bench::Ratio(medians, "BM_StaticUIFrame", "BM_EmptyFrame"),
              Bench::Ratio(medians, "BM_StaticUIFrame", "BM_BareFrame"));
  return 0;
}
