/*
 * Finds UI objects by path, taps them or types into them through the scripted input source, and
 * reads their texts back. Input is only queued here, so frames must run before its effect can be
 * read. Click judges its tap by a raycast made during the call, not by what the tap later does.
 */
#include "engine/ui/UIAutomation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace Engine::UI {

GameObject* UIAutomation::FindObject(const std::string& path) {
  GameObject* object = path.empty() ? nullptr : GameObject::Find(path);
  if (!object) Log::Error("UI automation: no active object at '" + path + "'");
  return object;
}

// The object must not be null. `out` is written only when the result is true.
bool UIAutomation::ScreenCenter(const GameObject* object, Vector2& out) {
  const RectTransform* rt = RectTransform::Of(object);
  if (!rt) {
    Log::Error("UI automation: '" + object->Name() + "' has no rect transform");
    return false;
  }
  Canvas* canvas = FindCanvas(object);
  out = RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : nullptr, rt->WorldCenter());
  return true;
}

void UIAutomation::TapPoint(Vector2 screenPoint) { UISystem::Get().Scripted().Tap(screenPoint); }

bool UIAutomation::Click(const std::string& path) {
  GameObject* object = FindObject(path);
  Vector2 center;
  if (!object || !ScreenCenter(object, center)) return false;
  EventSystem* system = EventSystem::Current();
  if (!system) {
    Log::Error("UI automation: cannot click '" + path + "': there is no event system");
    return false;
  }
  Canvas::ForceUpdateCanvases();
  const std::vector<RaycastResult> hits = system->RaycastAll(center);
  TapPoint(center);
  if (hits.empty()) {
    Log::Error("UI automation: nothing takes a tap at the centre of '" + path + "'");
    return false;
  }
  GameObject* top = hits.front().gameObject.Get();
  // A hit below the object counts too: a button whose label catches the ray is reached, while a
  // panel drawn over the button is not.
  if (!top->GetTransform()->IsChildOf(object->GetTransform())) {
    Log::Error("UI automation: '" + path + "' is covered by '" + top->Name() + "' at its centre");
    return false;
  }
  return true;
}

bool UIAutomation::Type(const std::string& path, const std::string& text) {
  GameObject* object = FindObject(path);
  if (!object) return false;
  InputField* field = object->GetComponentInChildren<InputField>();
  if (!field) {
    Log::Error("UI automation: no input field at '" + path + "'");
    return false;
  }
  // The tap is queued before the text so that the field has focus when the text arrives. The
  // result tells only whether the tap reaches the field; the text and Submit are queued either
  // way.
  const bool reached = Click(path);
  ScriptedUIInput& input = UISystem::Get().Scripted();
  // The text is captured by value, since the step can run after this call has returned.
  input.Queue([text](ScriptedUIInput& in) { in.Type(text); });
  input.Queue([](ScriptedUIInput& in) { in.PressKey(UIKey::Submit); });
  return reached;
}

bool UIAutomation::ReadText(const std::string& path, std::string& out) {
  GameObject* object = FindObject(path);
  if (!object) return false;
  out.clear();
  const std::vector<Text*> texts = object->GetComponentsInChildren<Text>();
  for (const Text* text : texts) {
    if (!text->IsActiveAndEnabled()) continue;
    // The separator is added only after earlier text: an empty text followed by "A" gives just
    // "A". An object without active texts gives an empty string and still true.
    if (!out.empty()) out += '\n';
    out += text->VisibleText();
  }
  return true;
}

bool UIAutomation::TextContains(const std::string& path, const std::string& fragment) {
  std::string text;
  // False stands for a missing object as well as a missing fragment. An empty fragment is found in
  // any text, so it tests only that the object exists.
  return ReadText(path, text) && text.find(fragment) != std::string::npos;
}

bool UIAutomation::HasPendingInput() { return UISystem::Get().Scripted().HasPendingSteps(); }

}  // namespace Engine::UI
