/*
 * Shows a language change on its button by listening to the bundle storage. Init finds the
 * widgets, Start subscribes to the storage's target changes, and each change greys the button and
 * shows the target's flag until OnDone puts both back. The storage is held weakly, so the button
 * does not keep it alive.
 */
#include "audio/bundles/LanguageBundleProgress.h"

#include "audio/bundles/LocalizationBundles.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/LocalizationManager.h"

namespace ORBEX::AssetBundles {
namespace {

// The first component of the type below the object, leaving out the object itself (its own
// image is the button's flag).
template <typename T>
T* FirstInChildren(Engine::GameObject* owner) {
  // Goes child by child, in order, because a search from the owner would find its own image first.
  for (Engine::Transform* child : owner->GetTransform()->Children())
    if (T* found = child->GetGameObject()->GetComponentInChildren<T>(true)) return found;
  return nullptr;
}

}  // namespace

const bool LanguageBundleProgress::registered =
    Engine::TypeBuilder<LanguageBundleProgress>("LanguageBundleProgress").Base<BundleLoadingProgress>().Done();

void LanguageBundleProgress::Init() {
  BundleLoadingProgress::Init();
  langButton = GetComponent<Localization::LangButton>();
  // A reference that is already set wins over the search.
  if (!progress) progress = FirstInChildren<Engine::UI::Image>(GetGameObject());
  if (!percent) percent = FirstInChildren<Engine::UI::Text>(GetGameObject());
  if (auto* image = progress.Get()) image->SetEnabled(false);
}

void LanguageBundleProgress::Start() {
  // With a storage of another kind the cast gives null, and the button stays without progress
  // display.
  auto storage = std::dynamic_pointer_cast<LocalizationBundles>(Localization::LocalizationManager::storage());
  if (!storage) return;
  storage->OnTargetChanged.Add({this, &LanguageBundleProgress::OnTargetChanged});
  _storage = storage;
}

void LanguageBundleProgress::OnDestroy() {
  // Unsubscribes only from a storage that still exists; if it is gone, so is its event.
  if (auto storage = _storage.lock()) storage->OnTargetChanged.Remove({this, &LanguageBundleProgress::OnTargetChanged});
}

Engine::UI::Image* LanguageBundleProgress::ButtonImage() const {
  return langButton ? langButton->GetButtonImage() : nullptr;
}

void LanguageBundleProgress::OnTargetChanged(Languages::Language target) {
  if (auto* button = ButtonImage()) button->SetColor(waitingTint);
  if (auto* image = progress.Get()) {
    if (langButton) image->SetSprite(langButton->GetLangSprite(target));
    image->SetEnabled(true);
  }
  SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
  if (auto* button = ButtonImage()) button->SetColor(Engine::Color::White());
  if (auto* image = progress.Get()) {
    // Drops the flag sprite too, so the hidden image holds no reference to it.
    image->SetSprite(nullptr);
    image->SetEnabled(false);
  }
}

}  // namespace ORBEX::AssetBundles
