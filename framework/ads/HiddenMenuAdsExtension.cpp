/*
 * Builds the ads page of the hidden menu, keeps its texts in step with ad events and undoes its
 * effect on the ad state when it ends. Registrations made at static initialization let the menu
 * call the static section functions; OnCreateMenu makes the single page held by Page() and Build
 * lays it out from the top down, saves the interstitial interval, sets it to 0 and subscribes.
 * Events then reach the AdFormat records, which write to the controls. The menu's close, the guard
 * component and the destructor all end in Restore, which acts once.
 */
#include "framework/ads/HiddenMenuAdsExtension.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/AdBannerView.h"
#include "engine/sdk/AdConsent.h"
#include "engine/sdk/AdImpression.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/AdMediationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/ORBEXDebug.h"

namespace ORBEX::ADS {
namespace {

using Engine::Sdk::AdMediation;
using Engine::Sdk::AdPosition;
using Engine::Sdk::AdType;
using Engine::UI::RectTransform;

constexpr const char* kOwner = "ORBEX.ADS.HiddenMenuAdsExtension";
constexpr Engine::Color kNetworkFieldColor{0.745f, 0.784f, 0.784f, 1};

// Sole owner of the open page. It is empty until the menu is built and again after its close, and
// instance() hands out the bare pointer.
std::unique_ptr<HiddenMenuAdsExtension>& Page() {
  static std::unique_ptr<HiddenMenuAdsExtension> page;
  return page;
}

// A row of the page whose controls share its width and take its height.
RectTransform* Row(RectTransform* parent, float height, float positionY, const std::string& name) {
  RectTransform* row = CanvasConstructor::AddHorizontal(parent, height, positionY);
  row->GetGameObject()->SetName(name);
  auto* layout = row->GetGameObject()->GetComponent<Engine::UI::HorizontalLayoutGroup>();
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  layout->SetChildForceExpandWidth(true);
  layout->SetChildForceExpandHeight(true);
  return row;
}

// The positions run 0 to 2 along the top and 3 to 5 along the bottom, with the columns in the same
// order, so adding or taking away 3 changes the side and keeps the column.
bool AtBottom(AdPosition position) { return static_cast<int>(position) > 2; }

// Sits on the page's root: when the page's objects go without the menu's close (the scene is
// replaced), the page still puts the ad state back.
class AdsTestPageGuard final : public Engine::Behaviour {
 public:
  // Not owned. The page's destructor clears it, so a guard that outlives the page does not call
  // into freed memory.
  HiddenMenuAdsExtension* page = nullptr;
  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnDestroy() override {
    // Only the ad state is put back here. The page object itself stays in Page() until the menu's
    // close or the next OnCreateMenu, and its later Restore calls do nothing.
    if (page) page->Restore();
  }
};
const bool AdsTestPageGuard::registered = Engine::TypeBuilder<AdsTestPageGuard>("AdsTestPageGuard").Done();

// `owner` keeps the event's holder (a banner view, a manager) until the handler is removed.
template <typename Event, typename Handler>
std::function<void()> Bind(std::shared_ptr<void> owner, Event& event, Handler handler) {
  // Add returns what Remove needs later, so it is kept in the returned function.
  auto kept = event.Add(std::move(handler));
  return [owner, &event, kept] { event.Remove(kept); };
}

template <typename Handler>
std::function<void()> BindSafe(SafeEvent<void()>& event, Handler handler) {
  // The same Handler goes to Add and to Remove, because a lambda wrapped a second time could not
  // be matched with the first. There is no owner to keep: the events bound this way come from
  // AdsManager's static functions.
  SafeEvent<void()>::Handler kept(std::move(handler));
  event.Add(kept);
  return [&event, kept] { event.Remove(kept); };
}

// The value is only a means to run the registrations during static initialization, before any menu
// is built.
const bool sections = [] {
  HiddenMenuExtensions::AddUtility(kOwner, "AddDebugModeToggle", 0, &HiddenMenuAdsExtension::AddDebugModeToggle);
  HiddenMenuExtensions::AddBuildInfo(kOwner, "AddAdsInfo", 100, &HiddenMenuAdsExtension::AddAdsInfo);
  HiddenMenuExtensions::AddGUIBlock(kOwner, "OnCreateMenu", -100, &HiddenMenuAdsExtension::OnCreateMenu);
  HiddenMenuExtensions::AddOnClosed(kOwner, "OnClosedMenu", 0, &HiddenMenuAdsExtension::OnClosedMenu);
  return true;
}();

}  // namespace

// --- AdFormat ---

void HiddenMenuAdsExtension::AdFormat::SetStatus(const std::string& text) {
  // A record without its control drops the text, so an event may arrive when there is nothing on
  // the page to write to.
  if (adStatus) adStatus->SetText(text);
}
void HiddenMenuAdsExtension::AdFormat::SetReady(const std::string& text) {
  if (adReadyInfo) adReadyInfo->SetText(text);
}
std::string HiddenMenuAdsExtension::AdFormat::StatusText() const { return adStatus ? adStatus->GetText() : ""; }
std::string HiddenMenuAdsExtension::AdFormat::ReadyText() const { return adReadyInfo ? adReadyInfo->GetText() : ""; }

void HiddenMenuAdsExtension::AdFormat::Loaded() { SetReady("Ready"); }
void HiddenMenuAdsExtension::AdFormat::LoadFailed(const std::string& error) { SetReady("Failed: " + error); }
void HiddenMenuAdsExtension::AdFormat::Shown() {
  SetStatus("Visible");
  // Each showing starts unrewarded; otherwise a reward from the previous ad would make an ad
  // closed early read as received.
  completeCalled = false;
}
void HiddenMenuAdsExtension::AdFormat::ShownWith(const Engine::Sdk::AdImpression& impression) {
  SetStatus("Visible");
  std::string network = impression.networkName;
  // A name "Net" with creative "c42" becomes "Net(c42)". Without a creative there are no brackets,
  // and with neither value the line below says that no information was found.
  if (!impression.creativeId.empty()) network += "(" + impression.creativeId + ")";
  if (lastAdNetwork) {
    lastAdNetwork->SetText("Last " + std::string(Engine::Sdk::AdTypeName(type)) +
                           (network.empty() ? " information not found" : ": " + network));
  }
}
void HiddenMenuAdsExtension::AdFormat::ShowFailed(const std::string& error) { SetStatus("Show failed: " + error); }
void HiddenMenuAdsExtension::AdFormat::Clicked() { SetStatus("Clicked"); }
void HiddenMenuAdsExtension::AdFormat::Completed() {
  SetStatus("Completed");
  completeCalled = true;
}
void HiddenMenuAdsExtension::AdFormat::Closed() {
  // Interstitials and hidden banners have just one ending. A rewarded ad is judged by
  // completeCalled, so Completed has to arrive before Closed for the reward to count.
  if (type != AdType::Rewarded) SetStatus("Completed");
  else SetStatus(completeCalled ? "Reward received" : "Reward failed");
}
void HiddenMenuAdsExtension::AdFormat::RefreshLastNetwork() {
  // Reads what AdsManager has stored, so the line can be filled when the page opens, before any
  // impression arrives; ShownWith writes the same line from a live impression.
  const std::string network = AdsManager::GetInfoLastActiveAd(type);
  if (lastAdNetwork) {
    lastAdNetwork->SetText("Last " + std::string(Engine::Sdk::AdTypeName(type)) +
                           (network.empty() ? " information not found" : ": " + network));
  }
}

// --- sections ---

void HiddenMenuAdsExtension::AddDebugModeToggle(Engine::Transform* row) {
  HiddenMenuControls::AddToggle(row, "Debug Ads", AdMediation::DebugMode(), [](bool on) {
    Utility::ORBEXDebugExtensions::SetEnabled(Utility::ORBEXDebug::ADS, on);
    AdMediation::SetDebugMode(on);
  });
}

void HiddenMenuAdsExtension::AddAdsInfo(std::string& info) {
  // Appends to the text that other sections have written. The intervals are cut to whole numbers,
  // so 30.9 reads 30.
  info += std::string("Mediation: <b>") + AdMediation::Version() + "</b>|Audience:<b>" +
          Engine::Sdk::AudienceName(AdMediation::TaggedAudience()) + "</b>|Inter delay:<b>" +
          std::to_string(int(AdMediation::InterstitialInterval())) + "</b>|Banner refresh:<b>" +
          std::to_string(int(AdMediation::BannerRefreshInterval())) + "</b>|Consent:<b>" +
          Engine::Sdk::ConsentStatusName(AdMediation::UserConsent()) + "</b>\n";
}

float HiddenMenuAdsExtension::OnCreateMenu(RectTransform* content, float height) {
  // The assignment destroys a page left over from an earlier menu, and its destructor puts the
  // interval back if nothing has yet. Build must come after that: it then saves the real interval,
  // for example 45, and not the 0 of the old page.
  Page() = std::make_unique<HiddenMenuAdsExtension>(content);
  return Page()->Build(height);
}

void HiddenMenuAdsExtension::OnClosedMenu() {
  // A close without a page changes nothing, so the menu may report it twice.
  if (!Page()) return;
  Page()->Restore();
  AdsManager::ResetLastInterstitialTime();
  // The call captures nothing of the page, because it runs a second later, when the page is
  // already gone.
  DelayedCallHandler::DelayedCallScaled([] { AdsManager::RefreshSmallBannerForCurrentScene(); }, 1.0f, true);
  Page().reset();
}

HiddenMenuAdsExtension* HiddenMenuAdsExtension::instance() { return Page().get(); }

// --- the page ---

HiddenMenuAdsExtension::HiddenMenuAdsExtension(RectTransform* content) : CanvasConstructor("AdsPage", content) {
  // Format() uses the type's number as the index, so each record must hold the type that matches
  // its place. By default all three would say Banner.
  for (int i = 0; i < 3; ++i) adFormats[i].type = static_cast<AdType>(i);
  contentRect = content;
  baseObject->AddComponent<AdsTestPageGuard>()->page = this;
}

HiddenMenuAdsExtension::~HiddenMenuAdsExtension() {
  Restore();
  // The page's objects may already have been destroyed. If they still exist, the guard is cut off
  // from the page before the page's memory goes.
  if (baseObject)
    if (auto* guard = baseObject->GetComponent<AdsTestPageGuard>()) guard->page = nullptr;
}

void HiddenMenuAdsExtension::Restore() {
  if (_restored) return;
  // Set before any work, so the guard, the close and the destructor can each call this in any
  // order and only the first has an effect. A later call would otherwise overwrite an interval set
  // after the page ended.
  _restored = true;
  AdMediation::SetInterstitialInterval(interstiitalInterval);
  // The handlers point into this page's records, so they must be removed while the page still
  // exists.
  for (auto& unsubscribe : _unsubscribe) unsubscribe();
  _unsubscribe.clear();
}

void HiddenMenuAdsExtension::MakeRoomForBanner(bool bannerAtBottom) {
  RectTransform* content = contentRect.Get();
  // The content can be gone with its scene, or have no parent to resize; the layout is then left
  // as it is.
  if (!content || !content->GetTransform()->Parent()) return;
  auto* view = RectTransform::Ensure(content->GetTransform()->Parent()->GetGameObject());
  // Keeps 17% of the parent's height free on the banner's side: the view spans 0.17 to 1 above a
  // bottom banner and 0 to 0.83 below a top one. Both edges are written each time, so changing
  // sides gives back the strip on the other side. The horizontal anchors stay.
  view->SetAnchorMin({view->AnchorMin().x, bannerAtBottom ? 0.17f : 0});
  view->SetAnchorMax({view->AnchorMax().x, bannerAtBottom ? 1 : 0.83f});
}

// Takes the first free height and returns the next one. From 0, the title adds 32, interstitial
// and rewarded 75 + 32 + 10 = 117 each, the banner with its extra row 192 and the tools 75, so the
// result is 533.
float HiddenMenuAdsExtension::Build(float height) {
  adManager = AdsManager::current();
  // Without a manager in use by the game, the page asks the mediation for one, so readiness and
  // the full-screen events can still be followed.
  if (!adManager) adManager = AdMediation::BuildManager().Build();
  MakeRoomForBanner(AtBottom(AdsManager::GetAdPos()));

  AddText("- - - ADS - - -", baseTran.Get(), textLabelHeight, height)->SetColor(Engine::Color::White());
  height += textLabelHeight;
  for (AdType type : {AdType::Interstitial, AdType::Rewarded, AdType::Banner}) height = FormatBlock(type, height);

  RectTransform* tools = Row(baseTran.Get(), controlLineHeight, height, "Tools");
  const int managers = AdMediation::BuildManager().PresetManagerCount();
  for (int i = 0; i < managers; ++i) {
    AddButton(tools, "Open Debugger " + std::to_string(i),
              [i] {
                // The button keeps just the index and looks the manager up at the click; if there
                // is none, the click does nothing.
                if (auto manager = AdMediation::Manager(i)) manager->OpenDebugger();
              })
        ->GetGameObject()
        ->SetName("OpenDebugger" + std::to_string(i));
  }
  AddButton(tools, "ValidateAd", [] { AdMediation::ValidateIntegration(); })->GetGameObject()->SetName("ValidateAd");
  height += controlLineHeight;

  // The interval must be read before it is zeroed, or Restore would put back 0.
  interstiitalInterval = AdMediation::InterstitialInterval();
  AdMediation::SetInterstitialInterval(0);
  Subscribe();
  return height;
}

float HiddenMenuAdsExtension::FormatBlock(AdType type, float height) {
  AdFormat& format = Format(type);
  const std::string name = Engine::Sdk::AdTypeName(type);
  RectTransform* row = Row(baseTran.Get(), controlLineHeight, height, name);
  if (type == AdType::Banner) {
    AddToggle(row, "Banner", AdsManager::GetBannerVisible(),
              [](ChangeToggle&, bool on) {
                // Forcing the state the banner already has would replace the scene's own rule for
                // no visible change, so such a switch is ignored.
                if (on == AdsManager::GetBannerVisible()) return;
                if (on) AdsManager::ShowSmallBanner();
                else AdsManager::HideSmallBanner();
              })
        ->GetGameObject()
        ->SetName("Show");
  } else if (type == AdType::Rewarded) {
    AddButton(row, "Rewarded", [] { AdsManager::ShowRewardedVideoAd(); })->GetGameObject()->SetName("Show");
  } else {
    // The page's own binding to the close refreshes the last network's line.
    AddButton(row, "Interstitial", [] { AdsManager::ShowInterstitial(); })->GetGameObject()->SetName("Show");
  }
  // Each text gets an object of its own in the row, so the row's layout gives it a share of the
  // width beside the button or toggle.
  auto statusText = [&](const char* objectName) {
    RectTransform* rt = nullptr;
    AddObject(objectName, row->GetTransform(), rt);
    Engine::UI::Text* text = AddText(rt, {0, 0, 1, 1}, Engine::Rect{0, 0, 0, 0});
    text->SetColor(Engine::Color::White());
    return text;
  };
  format.adReadyInfo = statusText("Ready");
  format.adStatus = statusText("Status");
  height += controlLineHeight;

  if (type == AdType::Banner) {
    RectTransform* side = Row(baseTran.Get(), controlLineHeight, height, "BannerPlace");
    // On means bottom. The toggle starts from the banner's present side, and SetBannerColumn reads
    // it later.
    bannerDownToggle = AddToggle(side, "Ad Bot|Top", AtBottom(AdsManager::GetAdPos()),
                                 [this](ChangeToggle&, bool bottom) { SetBannerSide(bottom); });
    bannerDownToggle->GetGameObject()->SetName("BotTop");
    AddButton(side, "Ad Left", [this] { SetBannerColumn(1); })->GetGameObject()->SetName("Left");
    AddButton(side, "Ad Center", [this] { SetBannerColumn(0); })->GetGameObject()->SetName("Center");
    AddButton(side, "Ad Right", [this] { SetBannerColumn(2); })->GetGameObject()->SetName("Right");
    height += controlLineHeight;
  }

  RectTransform* field = nullptr;
  // The holder hangs from the parent's top edge, so the height used so far goes in as a negative
  // y.
  AddObject("Last" + name, baseTran.Get(), field, {0, 1, 1, 1}, Engine::Rect{0, -height, 0, textLabelHeight}, 0.5f, 1);
  Engine::UI::InputField* network = AddInputField(field);
  auto* networkRect = RectTransform::Of(network->GetGameObject());
  // Stretches the field over its whole holder; with the anchors at the corners, a zero size delta
  // means no margin.
  networkRect->SetAnchorMin({0, 0});
  networkRect->SetAnchorMax({1, 1});
  networkRect->SetSizeDelta({0, 0});
  if (auto* image = network->GetComponent<Engine::UI::Image>()) image->SetColor(kNetworkFieldColor);
  network->SetReadOnly(true);
  format.lastAdNetwork = network;
  height += textLabelHeight + 10;

  // An ad loaded before the page opened raises no new event, so its readiness is asked for once
  // here.
  if (adManager && adManager->IsReady(type)) format.Loaded();
  format.RefreshLastNetwork();
  return height;
}

void HiddenMenuAdsExtension::SetBannerSide(bool bottom) {
  const int position = static_cast<int>(AdsManager::GetAdPos());
  // Moves only when the side really changes: TopRight is 2 and becomes 5, and back again. Without
  // the test, asking for the top at TopLeft would give 1 - 3 = -2, which is no position.
  if (AtBottom(AdsManager::GetAdPos()) != bottom)
    AdsManager::SetBannerPosition(static_cast<AdPosition>(bottom ? position + 3 : position - 3));
  MakeRoomForBanner(bottom);
}

void HiddenMenuAdsExtension::SetBannerColumn(int topPosition) {
  // The row comes from the toggle and not from the banner's position. With the toggle on, Right
  // gives 2 + 3 = 5; without a toggle the top row is used.
  const bool bottom = bannerDownToggle && bannerDownToggle->IsOn();
  // Left, centre, right: 1, 0, 2 along the top; 4, 3, 5 along the bottom.
  AdsManager::SetBannerPosition(static_cast<AdPosition>(bottom ? topPosition + 3 : topPosition));
}

// The handlers hold pointers into adFormats. These stay valid because the page is not moved after
// it is built and Restore drops the handlers before it dies.
void HiddenMenuAdsExtension::Subscribe() {
  AdFormat* banner = &Format(AdType::Banner);
  AdFormat* inter = &Format(AdType::Interstitial);
  AdFormat* rewarded = &Format(AdType::Rewarded);
  _unsubscribe.push_back(BindSafe(AdsManager::OnBannerShown(), [banner] { banner->Shown(); }));
  _unsubscribe.push_back(BindSafe(AdsManager::OnBannerHidden(), [banner] { banner->Closed(); }));
  // Loading, failure and impressions come from the banner view itself, so they are bound only if
  // there is a view now. Showing and hiding come through AdsManager either way.
  if (auto view = AdsManager::bannerView()) {
    _unsubscribe.push_back(Bind(view, view->OnLoaded, [banner](Engine::Sdk::AdBannerView&) { banner->Loaded(); }));
    _unsubscribe.push_back(
        Bind(view, view->OnFailed,
             [banner](Engine::Sdk::AdBannerView&, const Engine::Sdk::AdError& e) { banner->LoadFailed(e.message); }));
    _unsubscribe.push_back(
        Bind(view, view->OnImpression,
             [banner](Engine::Sdk::AdBannerView&, const Engine::Sdk::AdImpression& i) { banner->ShownWith(i); }));
  }
  _unsubscribe.push_back(BindSafe(AdsManager::OnInterstitialShown(), [inter] { inter->Shown(); }));
  _unsubscribe.push_back(BindSafe(AdsManager::OnInterstitialClosed(), [inter] {
    inter->Closed();
    inter->RefreshLastNetwork();
  }));
  _unsubscribe.push_back(BindSafe(AdsManager::OnRewardedShown(), [rewarded] { rewarded->Shown(); }));
  _unsubscribe.push_back(BindSafe(AdsManager::OnRewardedComplete(), [rewarded] { rewarded->Completed(); }));
  _unsubscribe.push_back(BindSafe(AdsManager::OnRewardedClosed(), [rewarded] { rewarded->Closed(); }));
  // The bindings to AdsManager above stay in force without a manager; just the finer events below
  // are left out.
  if (!adManager) return;
  // The banner is not in the list, as its events come from its view. Each handler copies the
  // pointer, so it keeps its own record after the loop moves on.
  for (AdFormat* format : {inter, rewarded}) {
    Engine::Sdk::AdKindEvents& events = adManager->Events(format->type);
    _unsubscribe.push_back(Bind(adManager, events.FailedToShow,
                                [format](const Engine::Sdk::AdError& e) { format->ShowFailed(e.message); }));
    _unsubscribe.push_back(Bind(adManager, events.Clicked, [format] { format->Clicked(); }));
    _unsubscribe.push_back(Bind(adManager, events.Loaded, [format] { format->Loaded(); }));
    _unsubscribe.push_back(Bind(adManager, events.FailedToLoad,
                                [format](const Engine::Sdk::AdError& e) { format->LoadFailed(e.message); }));
  }
}

}  // namespace ORBEX::ADS
