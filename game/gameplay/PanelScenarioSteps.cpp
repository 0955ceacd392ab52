// Scenario steps of the world-space panels, doing what a panel's owner does:
//   panel TEMPLATE over NAME      a panel made from the template at the object NAME, injected,
//                                 following it (a root object: <template root>(Clone)); a click
//                                 on an in-world button logs "panel: <its name> was clicked"
//   panel PATH follow TARGET      the panel at PATH follows the object TARGET
//   panel PATH name TEXT          a health panel shows the name
//   panel PATH hp CURRENT MAX     a health panel shows the health
//   panel PATH label TEXT         the first text of the panel's content shows TEXT (a pickup's name)
// and the conditions "panel PATH facing" (turned towards the level's camera, upright to its
// world-up reference, pitch held in its range) and "panel PATH alpha V [within T]" (its content's transparency, 0.01 unless T).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/automation/ScenarioNumber.h"
#include "engine/automation/ScenarioRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/di/ProjectContext.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "game/gameplay/BaseCanvas.h"
#include "game/gameplay/HpCanvas.h"
#include "game/gameplay/InteractionButton.h"

namespace Game::Scripts::UI {
namespace {

using Engine::Automation::ScenarioNumber;
using Engine::Automation::ScenarioRunner;
using Engine::Automation::Words;

float WrapSigned(float degrees) {
  float d = std::fmod(degrees + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

BaseCanvas* FindPanel(const std::string& path, std::string& seen) {
  Engine::GameObject* object = Engine::GameObject::Find(path);
  BaseCanvas* panel = object ? object->GetComponent<BaseCanvas>() : nullptr;
  if (!panel) seen = "no object '" + path + "' with a world-space panel";
  return panel;
}

void MakePanelOver(ScenarioRunner& runner, const Words& args) {
  Engine::GameObject* owner = args.size() == 3 ? Engine::GameObject::Find(args[2]) : nullptr;
  if (!owner) {
    runner.Fail(args.size() == 3 ? "no object '" + args[2] + "' to put a panel over"
                                 : "expected: panel TEMPLATE over NAME");
    return;
  }
  auto panelTemplate = Engine::Resources::Load<Engine::GameObjectTemplate>(args[0]);
  if (!panelTemplate) {
    runner.Fail("panel: the template " + args[0] + " is missing");
    return;
  }
  // At the scene's root: a level object's scale (a flat platform's) would squash the panel.
  Engine::GameObject* made = Engine::Instantiate(*panelTemplate);
  made->GetTransform()->SetPosition(owner->GetTransform()->Position());
  Engine::ProjectContext::Get().Container().InjectGameObject(made);
  auto* panel = made->GetComponent<BaseCanvas>();
  if (!panel) {
    runner.Fail("panel: the template " + args[0] + " has no world-space panel at its root");
    return;
  }
  panel->Initialize(owner->GetTransform());
  // What its owner would answer, as a line the script can wait for.
  if (auto* button = dynamic_cast<InteractionButton*>(panel))
    button->OnButtonClick().Add([name = made->Name()] { Engine::Log::Info("panel: " + name + " was clicked"); });
}

Engine::Routine PanelStep(ScenarioRunner& runner, Words args) {
  std::string seen;
  if (args.size() < 3) {
    runner.Fail(
        "expected: panel TEMPLATE over NAME | panel PATH follow TARGET | name TEXT | hp CURRENT MAX | label TEXT");
    co_return;
  }
  if (args[1] == "over") {
    MakePanelOver(runner, args);
    co_return;
  }
  BaseCanvas* panel = FindPanel(args[0], seen);
  if (!panel) {
    runner.Fail(seen);
    co_return;
  }
  auto* hp = dynamic_cast<HpCanvas*>(panel);
  if (args[1] == "follow" && args.size() == 3) {
    Engine::GameObject* target = Engine::GameObject::Find(args[2]);
    if (!target) {
      runner.Fail("no object '" + args[2] + "' to follow");
      co_return;
    }
    panel->Initialize(target->GetTransform());
  } else if (args[1] == "name" && hp) {
    std::string name = args[2];
    for (std::size_t i = 3; i < args.size(); ++i) name += " " + args[i];
    hp->SetName(name);
  } else if (args[1] == "label") {
    auto* label = panel->Content() ? panel->Content()->GetGameObject()->GetComponentInChildren<Engine::UI::Text>()
                                   : nullptr;
    if (!label) {
      runner.Fail("'" + args[0] + "' has no text in its content");
      co_return;
    }
    std::string text = args[2];
    for (std::size_t i = 3; i < args.size(); ++i) text += " " + args[i];
    label->SetText(text);
  } else if (args[1] == "hp" && hp && args.size() == 4) {
    float current = 0, max = 0;
    if (!ScenarioNumber::Plain(args[2], current) || !ScenarioNumber::Plain(args[3], max)) {
      runner.Fail("expected: panel PATH hp CURRENT MAX (whole numbers)");
      co_return;
    }
    hp->SetHp(static_cast<int>(current), static_cast<int>(max));
  } else {
    runner.Fail(hp ? "expected: panel PATH follow TARGET | name TEXT | hp CURRENT MAX"
                   : "'" + args[0] + "' is not a health panel, or the step is not: panel PATH follow TARGET");
  }
}

bool PanelCondition(ScenarioRunner&, const Words& args, std::string& seen) {
  if (args.size() < 2) {
    seen = "expected: panel PATH facing | alpha V [within T]";
    return false;
  }
  BaseCanvas* panel = FindPanel(args[0], seen);
  if (!panel) return false;
  if (args[1] == "facing" && args.size() == 2) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera || !panel->HasCamera()) {
      seen = "'" + args[0] + "' knows no camera";
      return false;
    }
    // Pitch and yaw are measured against the up the panel stands upright to.
    const Engine::Transform* t = panel->GetTransform();
    const Engine::Quaternion toFrame = Engine::Rotation::Inverse(panel->UpFrame());
    const Engine::Vector3 look = Engine::Rotation::ToEuler(Engine::Rotation::LookRotation(
        toFrame * Engine::Vector::Normalized(t->Position() - camera->GetTransform()->Position()), Engine::Vectors::Up));
    const float wantedPitch = std::clamp(WrapSigned(look.x), panel->MinPitch(), panel->MaxPitch());
    const Engine::Vector3 has = Engine::Rotation::ToEuler(toFrame * t->Rotation());
    char text[128];
    std::snprintf(text, sizeof(text), "pitch %.1f yaw %.1f roll %.1f, the camera asks pitch %.1f yaw %.1f roll 0",
                  WrapSigned(has.x), has.y, WrapSigned(has.z), wantedPitch, look.y);
    seen = "'" + args[0] + "' has " + text;
    return std::abs(WrapSigned(has.x - wantedPitch)) < 1 && std::abs(WrapSigned(has.y - look.y)) < 1 &&
           std::abs(WrapSigned(has.z)) < 1;
  }
  float alpha = 0, within = 0.01f;
  if (args[1] == "alpha" && ScenarioNumber::Plain(args.size() > 2 ? args[2] : "", alpha) &&
      (args.size() == 3 || (args.size() == 5 && args[3] == "within" && ScenarioNumber::Plain(args[4], within)))) {
    const float has = panel->Group() ? panel->Group()->Alpha() : 1.0f;
    seen = "'" + args[0] + "' has alpha " + std::to_string(has);
    return std::abs(has - alpha) <= within;
  }
  seen = "expected: panel PATH facing | alpha V [within T]";
  return false;
}

const bool registered = [] {
  ScenarioRunner::AddStep("panel", PanelStep);
  ScenarioRunner::AddCondition("panel", PanelCondition);
  return true;
}();

}  // namespace
}  // namespace Game::Scripts::UI
