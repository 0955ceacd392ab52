/*
 * Connects the rate-me dialog to the scene-offer flow and describes the game's offer in the hidden
 * menu. CanBeShown combines the dialog's limits, the base offer's rules and the game's own
 * conditions. OnShow then claims the dialogue state and subscribes to its closing, and the close
 * handler completes the offer.
 */
#include "framework/rateme/RataMeBaseOffer.h"

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/InitializeSceneOfferAttribute.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/rateme/RateMeModule.h"

namespace RateMePlugin {
namespace {

const bool hiddenMenuLine = ORBEX::HiddenMenuExtensions::AddBuildInfo("RateMePlugin.RataMeBaseOffer",
                                                                      "AddRateMeInfoToHiddenMenu", 0,
                                                                      &RataMeBaseOffer::AddRateMeInfoToHiddenMenu);

std::shared_ptr<RataMeBaseOffer> MakeGameOffer() {
  // The offer is created anew for each menu line. The result is null when no entry has the name or
  // the created object is of another type.
  for (const auto& entry : ORBEX::SceneManagement::InitializeSceneOfferAttribute::Marked())
    if (entry.typeName == RataMeBaseOffer::kGameOfferType)
      return std::dynamic_pointer_cast<RataMeBaseOffer>(entry.create());
  return nullptr;
}

}  // namespace

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& info) {
  AppendRateMeInfo(info, MakeGameOffer(), ORBEX::SceneManagement::SceneLoaderBase::GetCurrentSceneName());
}

void RataMeBaseOffer::AppendRateMeInfo(std::string& info, const std::shared_ptr<RataMeBaseOffer>& offer,
                                       const std::string& current_scene) {
  info += "Rate Me ";
  if (!offer) {
    info += "is <b>not defined!</b>";
  } else if (offer->IsEmpty()) {
    info += "is <b>disabled!</b>";
  } else {
    info += "after: <b>";
    for (const auto& scene : offer->ScenesList()) info += scene + " ";
    info += "</b>scenes. With interval: <b>";
    const float interval = offer->Interval(current_scene);
    // The largest float marks an interval that never runs out. It must be caught here because it
    // does not fit in a long long; ordinary values are cut, so 120.7 prints as 120.
    if (interval == std::numeric_limits<float>::max()) info += "Once per session</b>";
    else info += std::to_string(static_cast<long long>(std::trunc(interval))) + "</b> sec";
  }
  info += "\n";
}

bool RataMeBaseOffer::IsEmpty() {
  // Elsewhere the offer counts as empty whatever scenes it lists.
  if (!Engine::Application::IsMobilePlatform() && !ORBEX::Utility::EditorBridge::isEditor()) return true;
  return SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
  // The limits come first, so the warning is logged even when a later condition would have refused
  // anyway.
  if (!RateMeModule::IsValidEvaluation()) {
    Engine::Log::Warning("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
    return false;
  }
  return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
         IsCanBeShown(current_scene);
}

ORBEX::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
  // The state is claimed before anything else; a refusal skips the offer with no handler left
  // behind.
  if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) return ORBEX::OfferReply::Skipped;
  RateMeModule::OnCloseDialogue().Add({this, &RataMeBaseOffer::OnCloseDialog});
  OnShowDialog(current_scene, target_scene());
  return SceneOfferBase::OnShow(current_scene);
}

bool RataMeBaseOffer::ExtraConditions(const std::string&, const std::string&) { return true; }
void RataMeBaseOffer::OnShowDialog(const std::string&, const std::string&) {}
bool RataMeBaseOffer::IsCanBeShown(const std::string&) { return true; }

void RataMeBaseOffer::OnCloseDialog(bool) {
  // Unsubscribing before completing keeps a later close of the dialog from completing this offer
  // again.
  RateMeModule::OnCloseDialogue().Remove({this, &RataMeBaseOffer::OnCloseDialog});
  OnComplete();
}

}  // namespace RateMePlugin
