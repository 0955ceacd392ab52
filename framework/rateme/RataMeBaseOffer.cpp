#include "framework/rateme/RataMeBaseOffer.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/EditorBridge.h"
#include "framework/rateme/RateMeModule.h"

namespace RateMePlugin {

bool RataMeBaseOffer::IsEmpty() {
  if (!Engine::Application::IsMobilePlatform() && !ORBEX::Utility::EditorBridge::isEditor()) return true;
  return SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
  if (!RateMeModule::IsValidEvaluation()) {
    Engine::Log::Warning("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
    return false;
  }
  return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
         IsCanBeShown(current_scene);
}

ORBEX::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
  if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) return ORBEX::OfferReply::Skipped;
  RateMeModule::OnCloseDialogue().Add({this, &RataMeBaseOffer::OnCloseDialog});
  OnShowDialog(current_scene, target_scene());
  return SceneOfferBase::OnShow(current_scene);
}

bool RataMeBaseOffer::ExtraConditions(const std::string&, const std::string&) { return true; }
void RataMeBaseOffer::OnShowDialog(const std::string&, const std::string&) {}
bool RataMeBaseOffer::IsCanBeShown(const std::string&) { return true; }

void RataMeBaseOffer::OnCloseDialog(bool) {
  RateMeModule::OnCloseDialogue().Remove({this, &RataMeBaseOffer::OnCloseDialog});
  OnComplete();
}

}  // namespace RateMePlugin
