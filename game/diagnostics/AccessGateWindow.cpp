/*
 * Builds a small panel with a title, a four-character PIN field, two buttons and a status line,
 * and hands what is typed to the code check. An accepted code calls the stored callback; the other
 * outcomes leave the gate up, show a message and empty the field. The buttons capture the window's
 * raw pointer, so the window object must stay alive while they can be pressed. One static pointer
 * remembers the gate built last.
 */
#include "game/diagnostics/AccessGateWindow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/diagnostics/DiagnosticsSkin.h"

namespace Game::Scripts::Diagnostics {
namespace {

using Engine::UI::RectTransform;

// A second gate takes the first one's place here.
AccessGateWindow*& Open() {
  static AccessGateWindow* open = nullptr;
  return open;
}

// Anchors on the parent's corners with a zero size delta keep the rect exactly as large as its
// parent.
void Fill(Engine::GameObject* go) {
  auto* rt = RectTransform::Of(go);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
}

// `bottom` and `top` are fractions of the parent's height: 0.6 and 0.78 give a row that takes 18%
// of it.
RectTransform* Slot(RectTransform* parent, const char* name, float bottom, float top) {
  RectTransform* rt = nullptr;
  ORBEX::CanvasConstructor::AddObject(name, parent, rt, {0.06f, bottom, 0.94f, top}, Engine::Rect{0, 0, 0, 0});
  return rt;
}

}  // namespace

AccessGateWindow::AccessGateWindow(std::string password, SuccessCallback onSuccess, std::string sceneOnCancel,
                                   bool destroyWindowOnSuccess)
    : CanvasConstructor("AccessGate", CreateSimpleCanvas()), _onSuccess(std::move(onSuccess)),
      _returnToSceneOnCancel(std::move(sceneOnCancel)), _destroyWindowOnSuccess(destroyWindowOnSuccess),
      _check(std::move(password)) {
  RectTransform* root = baseTran.Get();
  // The parent object is kept because DestroyWindow destroys the canvas, not the panel alone.
  _canvas = root->GetTransform()->Parent()->GetGameObject();
  root->SetAnchorMin({0.2f, 0.25f});
  root->SetAnchorMax({0.8f, 0.65f});
  auto* panel = baseObject->AddComponent<Engine::UI::Image>();
  DiagnosticsSkin::Panel(panel);

  Engine::UI::Text* title = AddText(Slot(root, "Title", 0.8f, 0.96f), {0, 0, 1, 1}, Engine::Rect{0, 0, 0, 0});
  title->SetText("Access code");
  title->SetColor(Engine::Color::White());

  Engine::UI::InputField* field = AddInputField(Slot(root, "Code", 0.6f, 0.78f));
  field->GetGameObject()->SetName("Code");
  Fill(field->GetGameObject());
  field->SetContentType(Engine::UI::InputField::ContentType::Pin);
  field->SetCharacterLimit(4);
  passwordInput = field;

  auto place = [](Engine::UI::Button* button, const char* name) {
    button->GetGameObject()->SetName(name);
    Fill(button->GetGameObject());
  };
  place(AddButton(Slot(root, "EnterSlot", 0.38f, 0.56f), "Enter", [this] { CheckValidPassword(); }), "Enter");
  place(AddButton(Slot(root, "CancelSlot", 0.16f, 0.34f), "Cancel", [this] { CancelGate(); }), "Cancel");

  Engine::UI::Text* message = AddText(Slot(root, "Status", 0.02f, 0.14f), {0, 0, 1, 1}, Engine::Rect{0, 0, 0, 0});
  message->GetGameObject()->SetName("Status");
  message->SetColor({1, 0.85f, 0.4f, 1});
  status = message;
  DiagnosticsSkin::Apply(root);
  Open() = this;
}

// The pointer can still be set after the canvas has gone, so the canvas reference decides whether
// a gate counts as open.
AccessGateWindow* AccessGateWindow::Current() {
  AccessGateWindow* open = Open();
  return open && open->_canvas ? open : nullptr;
}

void AccessGateWindow::CheckValidPassword() {
  // Returning before Try means that such a press costs no try.
  if (!_onSuccess || !passwordInput) return;
  const double now = Engine::Time::UnscaledTime();
  auto say = [this](const std::string& text) {
    if (status) status->SetText(text);
  };
  switch (_check.Try(passwordInput->GetText(), now)) {
    case AccessCodeCheck::Result::Accepted: {
      // Copies are taken first, so the call stays valid even if the callback releases this window.
      // The return then skips the field reset below, which would touch members again.
      SuccessCallback success = _onSuccess;
      const std::string scene = _returnToSceneOnCancel;
      if (_destroyWindowOnSuccess) DestroyWindow();
      success(scene);
      return;
    }
    case AccessCodeCheck::Result::Wrong:
      // Rounding up shows 0.4 s left as 1 s instead of 0. The first two misses set no lock and get
      // the short text.
      say(_check.LockedFor(now) > 0 ? "Wrong code. Wait " + std::to_string(int(std::ceil(_check.LockedFor(now)))) + " s"
                                    : "Wrong code");
      break;
    case AccessCodeCheck::Result::Locked:
      say("Wait " + std::to_string(int(std::ceil(_check.LockedFor(now)))) + " s");
      break;
    case AccessCodeCheck::Result::NoCode:
      Engine::Log::Warning("Hidden menu: this build has no access code, the gate stays shut");
      say("Not available in this build");
      break;
  }
  passwordInput->SetText("");
}

void AccessGateWindow::CancelGate() {
  if (_returnToSceneOnCancel.empty()) {
    DestroyWindow();
    return;
  }
  Engine::SceneManager::LoadScene(_returnToSceneOnCancel);
}

// A second call destroys nothing, since the first emptied `_canvas`. The static pointer is cleared
// only while it still names this window, so closing an older gate leaves a newer one findable.
void AccessGateWindow::DestroyWindow() {
  if (_canvas) Engine::Object::Destroy(_canvas.Get());
  _canvas = {};
  if (Open() == this) Open() = nullptr;
}

}  // namespace Game::Scripts::Diagnostics
