/*
 * Switches the name window and the small banner against each other. Toggle is a coroutine: it
 * closes a shown window, or makes one if none is alive, subscribes _entered to it and shows it.
 * _panel is tested as well as _isActive, so a window that went with its scene leads to a new one
 * even while the flag is still true.
 */
#include "game/gameplay/NameWindowToggle.h"

#include "engine/sdk/AdBannerView.h"
#include "framework/ads/AdsManager.h"
#include "game/shell/ChooseNamePanel.h"
#include "game/shell/MakeWindowOrLog.h"

namespace Game::Scripts::Infrastructure {

NameWindowToggle::NameWindowToggle(std::shared_ptr<Factories::IUiFactory> uiFactory, EnteredHandler onEnteredName)
    : _uiFactory(std::move(uiFactory)), _onEnteredName(std::move(onEnteredName)),
      _entered([this](const std::string& name) {
        // Calling an empty std::function would throw, so an entry without a handler is dropped.
        if (_onEnteredName) _onEnteredName(name);
      }) {}

NameWindowToggle::~NameWindowToggle() {
  if (_panel) _panel->OnEnteredName().Remove(_entered);
}

void NameWindowToggle::Close() {
  _isActive = false;
  ORBEX::AdsManager::ShowSmallBanner();
  if (const auto view = ORBEX::AdsManager::bannerView()) view->SetActive(true);
  if (_panel) _panel->Hide();
}

Engine::Task<> NameWindowToggle::Toggle() {
  if (_creating) co_return;
  if (_isActive && _panel) {
    Close();
    co_return;
  }
  if (!_panel) {
    if (!_uiFactory) co_return;
    _creating = true;  // before the wait: a press meanwhile must not make a second window
    auto making =
        UI::MakeWindowOrLog<UI::ChooseNamePanel>([this] { return _uiFactory->CreateChooseNamePanel(nullptr); },
                                                 "NameWindowToggle: the name window could not be made");
    UI::ChooseNamePanel* created = co_await making;
    // Cleared before the result is tested, so that after a failed attempt the next press can try
    // again.
    _creating = false;
    if (!created) co_return;
    _panel = created;
    created->OnEnteredName().Add(_entered);
  }
  _isActive = true;
  ORBEX::AdsManager::HideSmallBanner();
  _panel->Show();
}

}  // namespace Game::Scripts::Infrastructure
