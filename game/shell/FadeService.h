#pragma once
// FadeService: the game's loading curtain (see IFadeService). The curtain is made from the
// template "Prefabs/UI/FakeFadeScreen" on the first Show and moved into the scene that
// survives scene loads; it lifts (FadeOut) once a Hide has been asked since the latest Show
// and the curtain's minimum time since that Show has passed.
//
// Show resets both conditions before anything it awaits, so a Hide made while the first
// curtain is still being made counts; Shows made meanwhile share that one creation; a Show
// stops a fade-out that is running, so the curtain stays up.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/shell/IFadeService.h"

namespace Game::Scripts::Infrastructure {

class FakeFadeScreen;
class IAssetProvider;

class FadeService final : public IFadeService {
 public:
  static constexpr const char* kCurtainPath = "Prefabs/UI/FakeFadeScreen";

  explicit FadeService(std::shared_ptr<IAssetProvider> assetProvider);

  Engine::Task<> Show() override;
  void Hide() override;

  FakeFadeScreen* Curtain() const { return _curtain.Get(); }

 private:
  Engine::Task<> CreateCurtain();
  void OnFadeReady();
  void TryLift();

  std::shared_ptr<IAssetProvider> _assetProvider;
  Engine::Ref<FakeFadeScreen> _curtain;
  Engine::Task<> _creating;  // the first curtain's creation, shared by the Shows made meanwhile
  bool _hideRequested = false;
  bool _fadeReady = false;
};

}  // namespace Game::Scripts::Infrastructure
