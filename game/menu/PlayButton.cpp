/*
 * Requests the small banner on waking and again in Start, where the injected name service is also
 * told to show its panel. Construct has to run before Start, which otherwise logs an error in
 * place of the panel.
 */
#include "game/menu/PlayButton.h"

#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/AdBannerView.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdsManager.h"
#include "game/gameplay/IChooseNameService.h"

namespace Game::Scripts::Infrastructure {

const bool PlayButton::registered = [] {
  Engine::InjectionRegistry::Register(&PlayButton::Construct);
  return Engine::TypeBuilder<PlayButton>("PlayButton")
      .Base<Engine::Behaviour>()
      .Field("_playButton", &PlayButton::_playButton)
      .Done();
}();

void PlayButton::Construct(std::shared_ptr<IChooseNameService> chooseNameService) {
  _chooseNameService = std::move(chooseNameService);
}

void PlayButton::Awake() { ORBEX::AdsManager::ShowSmallBanner(); }

void PlayButton::Start() {
  // A missing service costs only the name panel: the error names the object, and the banner steps
  // below still run.
  if (_chooseNameService) _chooseNameService->ShowNamePanel();
  else Engine::Log::Error("PlayButton on '" + GetGameObject()->Name() + "': no name service was injected");
  ORBEX::AdsManager::ShowSmallBanner();
  // The banner may not exist yet (the ad service starts a few seconds after the first scene).
  if (auto banner = ORBEX::AdsManager::bannerView()) {
    // Reached only when a banner view already exists at this moment; nothing here tries again
    // later.
    banner->SetActive(true);
    banner->SetPosition(Engine::Sdk::AdPosition::TopCenter);
  }
}

}  // namespace Game::Scripts::Infrastructure
