#pragma once
// SceneOfferBase: an offer that takes its turn by redirecting the transition to its own
// scene. It redirects at most once per Interval() of game time counted from its last
// completion, never from or to its own scene, and by default not on a transition that stays
// in the same scene. The interrupted target waits in the loader's suspended scene until
// OnComplete() switches to it.
#include <limits>
#include <set>
#include <string>

#include "framework/core/ISceneOffer.h"

namespace ORBEX::SceneManagement {

class SceneOfferBase : public ISceneOffer {
 public:
  static constexpr float default_interval = 65.0f;

  int priority() const override = 0;
  bool type() const override = 0;
  std::string OfferScene() override = 0;
  std::set<std::string> ScenesList() override = 0;

  bool IsValid() override { return true; }
  // Empty when it lists no scenes or its own scene cannot be loaded.
  bool IsEmpty() override;
  // Only online, and only from a listed scene.
  virtual bool CanBeShown(const std::string& current_scene);
  bool CanBeShown(const std::string& current_scene, const std::string& target_scene) override;
  virtual float Interval(const std::string& current_scene);
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  // The reply of a redirect; Skipped declines it.
  virtual OfferReply OnShow(const std::string& current_scene);
  // Called by the offer's scene when it is done: restarts the interval and resumes the
  // interrupted transition.
  virtual void OnComplete();
  virtual OfferReply OnClose();

  // The active transition's target, else the current scene.
  std::string target_scene() const;
  bool IsInvalidScenesList(const std::set<std::string>& scenes) const;
  bool IsInvalidOfferScene(const std::string& scene_name);
  bool IsDelayShowPassed(const std::string& current_scene);
  bool SceneExistInBuild(const std::string& scene_name);

 protected:
  // Game time of the last completion; the lowest float lets the first turn through.
  float last_show_time = std::numeric_limits<float>::lowest();
  bool allowOnSameScene = false;
};

}  // namespace ORBEX::SceneManagement
