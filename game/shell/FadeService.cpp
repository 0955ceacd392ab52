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
  if (!_curtain) {
    auto creating = CreateCurtain();
    co_await creating;
  }
  _hideRequested = false;
  _fadeReady = false;
  if (_curtain) _curtain->ResetState();
}

Engine::Task<> FadeService::CreateCurtain() {
  auto creating = _assetProvider->InstantiateContainer<FakeFadeScreen>(kCurtainPath, nullptr);
  FakeFadeScreen* curtain = co_await creating;
  if (!curtain) throw Engine::Exception(std::string("FadeService: the curtain template ") + kCurtainPath + " has no FakeFadeScreen");
  // Kept across scene loads: the curtain covers the load that replaces the scene under it.
  curtain->GetTransform()->SetParent(nullptr);
  Engine::Object::DontDestroyOnLoad(curtain->GetGameObject());
  curtain->OnFadeReady.Add({this, &FadeService::OnFadeReady});
  _curtain = curtain;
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
