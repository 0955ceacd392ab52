/*
 * Raises registered UI elements by the banner's height and puts them back, using one static state
 * shared by all the functions. `Track` stores an element with its home position and makes sure a
 * runner object exists, which calls `TryInitialize` until the ad manager and its view are there.
 * From then on the ad events drive everything: loaded and shown lead to `ApplyOffsets`, hidden to
 * `ResetAll`. Positions are computed from the stored home, so applying them repeatedly does not
 * add up.
 */
#include "game/gameplay/BannerUtils.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdBannerView.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/FrameworkEnums.h"

namespace Game::Scripts::Ads {
namespace {

// The references turn null when their object is destroyed, which is how the loops below know what
// to skip. `home` is the anchored position at the time of tracking.
struct Tracked {
  Engine::Ref<Engine::UI::RectTransform> target;
  Engine::Ref<Engine::UI::Canvas> canvas;
  Engine::Vector2 home;
};

// The view is held weakly, so this state does not keep it alive. The map's raw pointer key serves
// only for lookup and is not dereferenced.
struct State {
  std::weak_ptr<Engine::Sdk::AdBannerView> view;
  bool initialized = false;
  Engine::Ref<Engine::GameObject> runner;
  std::map<const Engine::UI::RectTransform*, Tracked> tracked;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
State& S() {
  static State state;
  return state;
}

// The variable exists to run the registration at static initialisation. The hook drops what refers
// to the old run's objects.
const bool resets = [] {
  Engine::Runtime::AddResetHook([] {
    S().view.reset();
    S().initialized = false;
    S().runner = nullptr;
    S().tracked.clear();
  });
  return true;
}();

std::string Text(Engine::Vector2 v) {
  std::ostringstream out;
  out << "(" << v.x << ", " << v.y << ")";
  return out.str();
}

// Retries the helper's start every half second of real time, then goes.
class BannerUtilsRunner final : public Engine::Behaviour {
 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override {
    // Unscaled time keeps the retries going while the game's time scale is zero. The counter
    // restarts at zero and drops the excess, so with frames of 0.2 s a try comes every 0.6 s.
    _elapsed += Engine::Time::UnscaledDeltaTime();
    if (_elapsed < BannerUtils::kRetrySeconds) return;
    _elapsed = 0;
    if (!BannerUtils::TryInitialize()) return;
    Engine::Log::Info("[BannerRunner] BannerUtils initialized, stopping runner checks.");
    Engine::Object::Destroy(GetGameObject());
  }

 private:
  float _elapsed = 0;
};

}  // namespace

bool BannerUtils::Initialized() { return S().initialized; }

bool BannerUtils::IsReady() {
  const auto view = S().view.lock();
  return S().initialized && view && view->IsReady();
}

Engine::Rect BannerUtils::GetRectInPixels() {
  // Without a ready banner the height is 0, so `ApplyOffsets` then leaves elements at their home.
  return IsReady() ? S().view.lock()->RectInPixels() : Engine::Rect{0, 0, 0, 0};
}

float BannerUtils::GetHeightInPixels() { return GetRectInPixels().height; }

float BannerUtils::GetHeightInCanvasUnits(const Engine::UI::Canvas* canvas) {
  // A banner of 100 pixels is 50 units high at scale factor 2. Without a canvas, or with a scale
  // that is not positive, the pixel height is used as it is.
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  return scale > 0 ? GetHeightInPixels() / scale : GetHeightInPixels();
}

void BannerUtils::Track(Engine::UI::RectTransform* target, Engine::UI::Canvas* canvas) {
  EnsureRunner();
  if (!target || !canvas) return;
  // A destroyed element's address may come back as another element's: that one starts afresh.
  auto found = S().tracked.find(target);
  // An element already tracked keeps its first home. Reading the position again while it is raised
  // would make 70 the home of an element raised from 20 by 50, and the next update would move it
  // to 120.
  if (found == S().tracked.end() || !found->second.target)
    S().tracked[target] = Tracked{target, canvas, target->AnchoredPosition()};
  if (IsReady()) ApplyOffsets();
}

void BannerUtils::EnsureRunner() {
  if (S().initialized || S().runner) return;
  Engine::GameObject* runner = Engine::GameObject::Create("BannerUtilsRunner");
  Engine::Object::DontDestroyOnLoad(runner);
  runner->AddComponent<BannerUtilsRunner>();
  S().runner = runner;
}

bool BannerUtils::TryInitialize() {
  // This check also keeps the handlers below from being added twice.
  if (S().initialized) return true;
  const auto view = ORBEX::AdsManager::bannerView();
  if (!ORBEX::AdsManager::current() || !view) return false;
  S().view = view;
  view->OnLoaded.Add([](Engine::Sdk::AdBannerView&) {
    Engine::Log::Info("[BannerUtils] Banner load");
    ApplyOffsets();
  });
  ORBEX::AdsManager::OnBannerShown() += [] {
    Engine::Log::Info("[BannerUtils] Banner shown → updating tracked UI");
    ApplyOffsets();
  };
  ORBEX::AdsManager::OnBannerHidden() += [] {
    Engine::Log::Info("[BannerUtils] Banner hidden → reset UI");
    ResetAll();
  };
  CheckAdsState();
  // Must be set before `ApplyOffsets`: `IsReady` reads it, and the height would come out as 0 for
  // a banner already up.
  S().initialized = true;
  Engine::Log::Info("[BannerUtils] Initialized");
  ApplyOffsets();
  return true;
}

void BannerUtils::CheckAdsState() {
  const bool enabled = ORBEX::AdsManager::IsAdsEnabled(ORBEX::AdTypeFlags::Small);
  Engine::Log::Info(std::string("[BannerUtils] Ads enabled: ") + (enabled ? "True" : "False"));
  if (!enabled) ResetAll();
}

void BannerUtils::ApplyOffsets() {
  // Only a banner that is up moves anything: a disabled one never shows.
  if (!ORBEX::AdsManager::IsAdsEnabled(ORBEX::AdTypeFlags::Small)) return;
  for (auto& [key, element] : S().tracked) {
    auto* target = element.target.Get();
    if (!target) continue;
    const float height = GetHeightInCanvasUnits(element.canvas.Get());
    const Engine::Vector2 moved = element.home + Engine::Vector2(0, height);
    target->SetAnchoredPosition(moved);
    Engine::Log::Info("[BannerUtils] " + target->GetGameObject()->Name() + " moved to " + Text(moved) +
                      ", bannerHeight=" + std::to_string(height));
  }
}

// Entries stay in the map, so the next banner raises the same elements again.
void BannerUtils::ResetAll() {
  for (auto& [key, element] : S().tracked) {
    auto* target = element.target.Get();
    if (!target) continue;
    target->SetAnchoredPosition(element.home);
    Engine::Log::Info("[BannerUtils] Reset " + target->GetGameObject()->Name() + " to " + Text(element.home));
  }
}

}  // namespace Game::Scripts::Ads
