/*
 * Toggle is a coroutine steered by three pieces of state: whether a window is being made, whether
 * it was last shown, and the panel reference. The closing branch asks for both the shown flag and
 * a live panel, so a flag left set by a vanished window leads to making a new one.
 */
#include "game/gameplay/SettingWindowToggle.h"

#include <string>

#include "engine/sdk/AdBannerView.h"
#include "framework/ads/AdsManager.h"
#include "game/shell/MakeWindowOrLog.h"
#include "game/shell/SettingPanel.h"

namespace Game::Scripts::Infrastructure {

SettingWindowToggle::SettingWindowToggle(std::shared_ptr<Factories::IUiFactory> uiFactory, ClosedHandler onClosed)
    : _uiFactory(std::move(uiFactory)), _onClosed(std::move(onClosed)) {}

Engine::Task<> SettingWindowToggle::Toggle() {
  if (_creating) co_return;
  if (_isActive && _panel) {
    _isActive = false;
    ORBEX::AdsManager::ShowSmallBanner();
    if (const auto view = ORBEX::AdsManager::bannerView()) view->SetActive(true);
    // Has to come before the closed handler, which works on the values written back here.
    _panel->Hide();  // writes the sliders back through the settings service
    if (_onClosed) _onClosed();
    co_return;
  }
  if (!_panel) {
    if (!_uiFactory) co_return;
    _creating = true;  // before the wait: a press meanwhile must not make a second window
    auto making = UI::MakeWindowOrLog<UI::SettingPanel>([this] { return _uiFactory->CreateSettingPanel(nullptr); },
                                                        "SettingWindowToggle: the settings window could not be made");
    UI::SettingPanel* created = co_await making;
    // Cleared before the null check, so a later press can try again after a failure.
    _creating = false;
    if (!created) co_return;
    _panel = created;
  }
  _isActive = true;
  ORBEX::AdsManager::HideSmallBanner();
  _panel->Show();
}

}  // namespace Game::Scripts::Infrastructure
