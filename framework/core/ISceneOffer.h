#pragma once
// ISceneOffer: asked during every scene transition, while the screen is dark, whether it
// takes its turn (redirect to its own scene, show a fullscreen ad) or only watches.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace ORBEX {

enum class OfferReply : std::uint8_t { Skipped = 0, ShownNoAds = 1, ShowWithAds = 2 };

class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;
  virtual bool IsEmpty() = 0;        // nothing to do in this build: never registered
  virtual bool IsValid() = 0;        // false: removed from the registry when next met
  virtual int priority() const = 0;  // larger is asked first
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  virtual bool CanBeShown(const std::string& current_scene, const std::string& target_scene) = 0;
  virtual std::set<std::string> ScenesList() = 0;
  virtual std::string OfferScene() = 0;  // empty: none
  // false: a watching offer, asked on every transition; true: a showing offer.
  virtual bool type() const = 0;
};

using SceneOfferPtr = std::shared_ptr<ISceneOffer>;

}  // namespace ORBEX
