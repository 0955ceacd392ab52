/*
 * Two events drive the work here. The mediation's initialization hands over the main camera, then
 * passes on the consent and starts the SDK; an active scene change only hands over the camera
 * again. Both are subscribed while the component is enabled, and the start-up hook creates the
 * manager after a scene load if none exists yet. The shared instance sits in a runtime system,
 * where Awake puts it and OnDestroy clears it.
 */
#include "game/gameplay/InWorldAds/InWorldAdsManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/InGameAds.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/StartupHooks.h"

namespace InWorldAds {

namespace {
struct SharedManager final : Engine::RuntimeSystem {
  Engine::Ref<InWorldAdsManager> instance;
};
SharedManager& Shared() { return Engine::Runtime::Current().GetSystem<SharedManager>(); }

const bool startupHook = ORBEX::StartupHooks::Register(ORBEX::StartupPhase::AfterSceneLoad, "InWorldAdsManager.Create",
                                                       [] { InWorldAdsManager::EnsureExists(); });
}  // namespace

const bool InWorldAdsManager::registered =
    Engine::TypeBuilder<InWorldAdsManager>("InWorldAdsManager").Base<Engine::Behaviour>().Done();

InWorldAdsManager* InWorldAdsManager::Instance() { return Shared().instance.Get(); }

InWorldAdsManager* InWorldAdsManager::EnsureExists() {
  if (InWorldAdsManager* existing = Instance()) return existing;
  // Adding the component runs Awake, which stores the instance, so a second call returns this same
  // manager.
  return Engine::GameObject::Create(ObjectName)->AddComponent<InWorldAdsManager>();
}

void InWorldAdsManager::Awake() {
  // The first manager keeps the role: a later one neither replaces it nor is made persistent.
  if (Instance()) return;
  Shared().instance = this;
  Engine::Object::DontDestroyOnLoad(GetGameObject());
}

void InWorldAdsManager::OnEnable() {
  ORBEX::AdsManager::AddMediationInitialized({this, &InWorldAdsManager::OnMediationInitialized});
  Engine::SceneManager::ActiveSceneChanged().Add({this, &InWorldAdsManager::OnActiveSceneChanged});
}

void InWorldAdsManager::OnDisable() {
  ORBEX::AdsManager::RemoveMediationInitialized({this, &InWorldAdsManager::OnMediationInitialized});
  Engine::SceneManager::ActiveSceneChanged().Remove({this, &InWorldAdsManager::OnActiveSceneChanged});
}

void InWorldAdsManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the manager still in use.
  if (Instance() == this) Shared().instance = nullptr;
}

void InWorldAdsManager::OnMediationInitialized(const Engine::Sdk::AdInitialConfiguration& configuration) {
  // The camera goes first, so the SDK already has it when Init starts the ads.
  HandMainCamera();
  Init(configuration.isConsentRequired);
}

void InWorldAdsManager::OnActiveSceneChanged(Engine::Scene*, Engine::Scene*) { HandMainCamera(); }

void InWorldAdsManager::HandMainCamera() {
  _camera = Engine::Camera::Main();
  Engine::Sdk::InGameAds::SetMainCamera(_camera.Get());
}

void InWorldAdsManager::Init(bool isGdprApplied) {
  // Only Accepted counts: a stored Undefined gives false just as Denied does, even when
  // isGdprApplied is true.
  const bool consent = Engine::Sdk::AdMediation::UserConsent() == Engine::Sdk::ConsentStatus::Accepted;
  Engine::Sdk::InGameAds::SetConsent(consent);
  Engine::Log::Info(std::string("InWorldAdsManager: starting the in-game ads ") +
                    (consent ? "with the user's consent" : "without the user's consent") +
                    (isGdprApplied ? " (consent is asked here)" : ""));
  Engine::Sdk::InGameAds::Start();
}

void InWorldAdsManager::Terminate() { Engine::Sdk::InGameAds::Stop(); }

}  // namespace InWorldAds
