/*
 * Lets Escape open and close a quit question. `panel` remembers the question last shown, and its
 * state decides whether a call to ShowQuitDialogue closes that one or builds a new one. The
 * answers are handled by the panel's own callbacks, so this class has no answer state to keep.
 */
#include "framework/core/QuitMenu.h"

#include "engine/core/Application.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/KeyListener.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/WarningPanel.h"

namespace ORBEX {

const bool QuitMenu::registered = Engine::TypeBuilder<QuitMenu>("QuitMenu")
                                      .Base<Engine::Behaviour>()
                                      .Field("localizationKey", &QuitMenu::localizationKey)
                                      .Field("defaultMessage", &QuitMenu::defaultMessage)
                                      .Method("ShowQuitDialogue", &QuitMenu::ShowQuitDialogue)
                                      .Method("HideDialogue", &QuitMenu::HideDialogue)
                                      .Done();

// OnDisable must remove exactly this object and method pair, or key presses would still reach a
// disabled menu.
void QuitMenu::OnEnable() { KeyListener::AddKey(Engine::KeyCode::Escape, {this, &QuitMenu::OnKeyPressed}); }
void QuitMenu::OnDisable() { KeyListener::RemovePressHandler({this, &QuitMenu::OnKeyPressed}); }

void QuitMenu::OnKeyPressed(Engine::KeyCode key) {
  if (key == Engine::KeyCode::Escape) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
  // A question already closing lingers for its hide animation; Escape then asks afresh.
  if (WarningPanel* open = panel.Get(); open && !open->IsDisposed()) {
    open->HideMessage();
    return;
  }
  // The last argument of each answer says whether it also closes the panel. Cancel and a
  // background click need no action beyond closing, so theirs is empty; accept leaves the panel up
  // while the application quits.
  panel = WarningPanel::Show(Localization::LocalizationManager::GetString(localizationKey, defaultMessage), false, true)
              ->OnAccept(&Engine::Application::Quit, false)
              ->OnCancel({}, true)
              ->OnFadeClick({}, true);
}

// Dropping the reference makes Panel() return none at once, even while the old question is still
// playing its hide animation.
void QuitMenu::HideDialogue() {
  if (WarningPanel* open = panel.Get()) open->HideMessage();
  panel.Reset();
}

}  // namespace ORBEX
