#pragma once
// HiddenMenuAdsExtension: the ads test page of the hidden diagnostics menu. It adds a
// "Debug Ads" switch, the ad settings line of the build information and, below everything
// else, a page that shows each format (interstitial, rewarded, banner) with its live status,
// moves the banner, and opens the mediation debuggers and the integration check.
// While the page exists the SDK's interstitial interval is 0, so interstitials can be shown
// back to back. The interval and the page's event handlers are put back when the menu closes
// and also whenever the page goes without a close (its scene replaced), so the game never
// keeps a zero interval or handlers into a page that is gone.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sdk/AdPosition.h"
#include "engine/sdk/AdType.h"
#include "framework/core/CanvasConstructor.h"

namespace Engine {
class Transform;
}
namespace Engine::Sdk {
class AdMediationManager;
struct AdImpression;
}  // namespace Engine::Sdk
namespace Engine::UI {
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace Engine::UI

namespace ORBEX::ADS {

class HiddenMenuAdsExtension : public CanvasConstructor {
 public:
  static constexpr float textLabelHeight = 32;
  static constexpr float controlLineHeight = 75;

  // The status of one format on the page.
  struct AdFormat {
    Engine::Sdk::AdType type = Engine::Sdk::AdType::Banner;
    bool completeCalled = false;
    Engine::Ref<Engine::UI::Text> adStatus;
    Engine::Ref<Engine::UI::InputField> lastAdNetwork;
    Engine::Ref<Engine::UI::Text> adReadyInfo;

    void Loaded();
    void LoadFailed(const std::string& error);
    void Shown();
    void ShownWith(const Engine::Sdk::AdImpression& impression);
    void ShowFailed(const std::string& error);
    void Clicked();
    void Completed();
    void Closed();
    // "Last <Type>: <network>", or "... information not found" without a stored impression.
    void RefreshLastNetwork();
    std::string StatusText() const;
    std::string ReadyText() const;

   private:
    void SetStatus(const std::string& text);
    void SetReady(const std::string& text);
  };

  // The hidden menu's sections.
  static void AddDebugModeToggle(Engine::Transform* row);
  static void AddAdsInfo(std::string& info);
  static float OnCreateMenu(Engine::UI::RectTransform* content, float height);
  static void OnClosedMenu();

  // The page of the open menu, or none.
  static HiddenMenuAdsExtension* instance();

  explicit HiddenMenuAdsExtension(Engine::UI::RectTransform* content);
  ~HiddenMenuAdsExtension() override;

  AdFormat& Format(Engine::Sdk::AdType type) { return adFormats[static_cast<int>(type)]; }
  float SavedInterstitialInterval() const { return interstiitalInterval; }

  // Puts the interval back and drops the page's handlers; once, however the page ends.
  void Restore();

  std::shared_ptr<Engine::Sdk::AdMediationManager> adManager;
  Engine::Ref<Engine::UI::RectTransform> contentRect;
  Engine::Ref<Engine::UI::Toggle> bannerDownToggle;
  std::array<AdFormat, 3> adFormats;
  float interstiitalInterval = 0;

 private:
  float Build(float height);
  float FormatBlock(Engine::Sdk::AdType type, float height);
  void Subscribe();
  void MakeRoomForBanner(bool bannerAtBottom);
  void SetBannerSide(bool bottom);
  void SetBannerColumn(int topPosition);

  std::vector<std::function<void()>> _unsubscribe;
  bool _restored = false;
};

}  // namespace ORBEX::ADS
