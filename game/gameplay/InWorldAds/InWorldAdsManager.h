#pragma once
// InWorldAdsManager: starts the in-game ad placement SDK once the ad mediation is ready, and
// keeps the SDK's camera the current main camera across scene changes. The SDK's consent is
// the user's own stored choice (accepted or not), never whether the privacy law applies. The
// first manager is the shared one and lives for the whole run; a start-up hook makes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/sdk/AdMediationManager.h"

namespace Engine {
class Scene;
}

namespace InWorldAds {

class InWorldAdsManager final : public Engine::Behaviour {
 public:
  static constexpr const char* ObjectName = "InWorldAdsManager";

  static InWorldAdsManager* Instance();
  // The persistent manager, made when there is none.
  static InWorldAdsManager* EnsureExists();

  // Starts the SDK with the user's consent; isGdprApplied only says whether consent is asked.
  void Init(bool isGdprApplied);
  void Terminate();
  Engine::Camera* HandedCamera() const { return _camera.Get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnMediationInitialized(const Engine::Sdk::AdInitialConfiguration& configuration);
  void OnActiveSceneChanged(Engine::Scene* previous, Engine::Scene* next);
  void HandMainCamera();

  Engine::Ref<Engine::Camera> _camera;
};

}  // namespace InWorldAds
