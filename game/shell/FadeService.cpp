#include "game/shell/FadeService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/shell/FakeFadeScreen.h"
#include "game/shell/IAssetProvider.h"

namespace Game::Scripts::Infrastructure {

FadeService::FadeService(std::shared_ptr<IAssetProvider> assetProvider) : _assetProvider(std::move(assetProvider)) {}

Engine::Task<> FadeService::Show() {
  Engine::Log::Info("SHOW FADE");
  // Before any wait: a Hide made while the first curtain is being made counts.
  _hideRequested = false;
  _fadeReady = false;
  if (_curtain) {
    _curtain->ResetState();
    co_return;
  }
  // A curtain that was destroyed after its creation is made again.
  if (!_creating.IsValid() || _creating.IsCompleted()) _creating = CreateCurtain();
  Engine::Task<> creating = _creating;
  co_await creating;
}

Engine::Task<> FadeService::CreateCurtain() {
  FakeFadeScreen* curtain = nullptr;
  try {
    auto creating = _assetProvider->InstantiateContainer<FakeFadeScreen>(kCurtainPath, nullptr);
    curtain = co_await creating;
  } catch (...) {
    _creating = {};  // a later Show tries again
    throw;
  }
  if (!curtain) {
    _creating = {};
    throw Engine::Exception(std::string("FadeService: the curtain template ") + kCurtainPath +
                            " has no FakeFadeScreen");
  }
  // Kept across scene loads: the curtain covers the load that replaces the scene under it.
  curtain->GetTransform()->SetParent(nullptr);
  Engine::Object::DontDestroyOnLoad(curtain->GetGameObject());
  curtain->OnFadeReady.Add({this, &FadeService::OnFadeReady});
  _curtain = curtain;
  _curtain->ResetState();
}

void FadeService::Hide() {
  Engine::Log::Info("HIDE FADE");
  _hideRequested = true;
  TryLift();
}

void FadeService::OnFadeReady() {
  _fadeReady = true;
  TryLift();
}

void FadeService::TryLift() {
  if (_hideRequested && _fadeReady && _curtain) _curtain->FadeOut().Forget();
}

}  // namespace Game::Scripts::Infrastructure
