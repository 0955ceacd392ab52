/*
 * Decides whether an offer takes over a scene transition and resumes that transition afterwards.
 * TryShow() runs its checks in order, lets OnShow() accept or decline, and on acceptance points
 * the loader's target at the offer's scene. OnComplete() stores the time that IsDelayShowPassed()
 * compares with, then hands control to SceneOfferExtension. Subclasses supply the scenes and can
 * override the interval and the reply.
 */
#include "framework/core/SceneOfferBase.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/SceneOfferExtension.h"

namespace ORBEX::SceneManagement {

using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

bool SceneOfferBase::IsEmpty() { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }

bool SceneOfferBase::IsInvalidScenesList(const std::set<std::string>& scenes) const { return scenes.empty(); }

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) {
  if (scene_name.empty() || scene_name == SceneLoaderBase::none_scene) return true;
  return !SceneExistInBuild(scene_name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) {
  // What the asynchronous load accepts: a scene file of that name.
  return Engine::SceneManager::SceneFileExists(scene_name);
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
  if (Engine::Application::InternetReachability() == Engine::NetworkReachability::NotReachable) return false;
  return ScenesList().contains(current_scene);
}

// The target plays no part here. Going through the virtual one-argument form lets a subclass that
// overrides it change this answer too.
bool SceneOfferBase::CanBeShown(const std::string& current_scene, const std::string&) {
  return CanBeShown(current_scene);
}

float SceneOfferBase::Interval(const std::string&) { return default_interval; }

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
  // Strictly greater: after a completion at 100 with the default of 65, the offer is still held
  // back at 165 and free just after.
  return Engine::Time::GameTime() > static_cast<double>(last_show_time) + Interval(current_scene);
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
  const std::string own = OfferScene();
  // Tested before the interval, so a transition aimed at the offer's own scene is reported even
  // while the offer is waiting.
  if (target_scene == own) {
    ORBEXDebugExtensions::Error(ORBEXDebug::SceneLoader,
                                "You can't call transition to " + own +
                                    "! You must configure offer handler in CustomSettings scripts.");
    return OfferReply::Skipped;
  }
  if (current_scene == own || (!allowOnSameScene && current_scene == target_scene)) return OfferReply::Skipped;
  if (!IsDelayShowPassed(current_scene)) return OfferReply::Skipped;
  const OfferReply reply = OnShow(current_scene);
  if (reply == OfferReply::Skipped) return reply;
  // Reached on any reply but Skipped; a declined turn has already returned with the target
  // untouched.
  SceneLoaderBase::SetTargetScene(own);
  return reply;
}

OfferReply SceneOfferBase::OnShow(const std::string&) { return OfferReply::ShownNoAds; }

void SceneOfferBase::OnComplete() {
  // Stored before control goes back, so an offer check during the resumed transition already sees
  // the restarted interval.
  last_show_time = static_cast<float>(Engine::Time::GameTime());
  SceneOfferExtension::CompleteOffer(*this);
  OnClose();
}

OfferReply SceneOfferBase::OnClose() { return OfferReply::Skipped; }

std::string SceneOfferBase::target_scene() const { return SceneLoaderBase::GetTargetSceneName(); }

}  // namespace ORBEX::SceneManagement
