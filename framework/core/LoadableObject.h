#pragma once
// LoadableObject: the base of the framework's loadables. A subclass gives its work as an
// enumerator (GetInstruction) and its progress; the base runs that work once, either at once
// on the persistent routine host (LoadAsync) or behind the curtain of a scene transition
// (LoadForNextScene). A load started early is not started again: the transition then waits
// for the running one.
//
// It is also a scene offer, so it can be queued only by the transitions into the scenes that
// need it (SetNecessaryFor); once done it stops being a valid offer and the next offers check
// drops it. Always made by std::make_shared: queueing and registering share ownership.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "framework/core/ILoadable.h"
#include "framework/core/ISceneOffer.h"
#include "framework/core/LoadEnumerator.h"

namespace ORBEX {

class LoadableObject;
using LoadableObjectPtr = std::shared_ptr<LoadableObject>;

class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
 public:
  static constexpr std::uint8_t modeNotLoad = 0;
  static constexpr std::uint8_t modeLoadAsync = 1;
  static constexpr std::uint8_t modeLoadForNextScene = 2;

  class WaitUntilDone;
  class LoadableEnumerator;

  explicit LoadableObject(std::string identifier) : _identifier(std::move(identifier)) {}

  // On the start scene only queued, so it runs behind the first transition's curtain;
  // elsewhere started at once and queued, so the next transition waits for it.
  LoadableObjectPtr LoadOnZeroScene();
  LoadableObjectPtr LoadForNextScene();
  LoadableObjectPtr Preload() { return LoadForNextScene(); }
  LoadableObjectPtr SetNecessaryAll() { return LoadForNextScene(); }
  LoadableObjectPtr LoadAsync();
  // Queued only by transitions into these scenes (an empty set: every scene) until done.
  LoadableObjectPtr SetNecessaryFor(const std::set<std::string>& necessary_for_scenes);
  LoadableObjectPtr ClearNecessaryAll();
  // The identifier is a well-formed absolute https address.
  bool IsValidURL() const;
  // "1.5/3.25 Mb": both sizes in the unit of the total, rounded to two decimals.
  static std::string BytesToString(std::int64_t current, std::int64_t total);

  std::uint8_t loadMode() const { return _loadMode; }
  bool loadPrepared() const { return _loadPrepared; }
  const std::optional<std::set<std::string>>& dependent_scenes() const { return _dependent_scenes; }

  // --- ILoadable ---
  std::string identifier() const override { return _identifier; }
  bool isDone() const override { return _isDone; }
  std::string GetProgressBytesString() const override;
  EnumeratorPtr GetEnumerator() override;
  void Dispose() override { _isDone = true; }

  // --- ISceneOffer: a watching offer that queues this loadable ---
  bool IsEmpty() override { return false; }
  bool IsValid() override { return !_isDone && _dependent_scenes.has_value(); }
  int priority() const override { return 40; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  bool CanBeShown(const std::string&, const std::string&) override { return false; }
  std::set<std::string> ScenesList() override { return _dependent_scenes.value_or(std::set<std::string>{}); }
  std::string OfferScene() override { return {}; }
  bool type() const override { return false; }

 protected:
  // The work itself; it runs to its end before the load counts as done.
  virtual EnumeratorPtr GetInstruction() = 0;

  std::string _identifier;  // what is loaded: a path or an address
  bool _isDone = false;
  std::uint8_t _loadMode = modeNotLoad;
  bool _loadPrepared = false;  // the default loader has started
  std::optional<std::set<std::string>> _dependent_scenes;
  std::int64_t _content_length = 0;  // bytes, for the download text; 0 when unknown

 private:
  class DefaultLoader;
  LoadableObjectPtr Self() { return shared_from_this(); }
};

// Goes on while the loadable is not done; yields nothing.
class LoadableObject::WaitUntilDone : public IEnumerator {
 public:
  explicit WaitUntilDone(LoadablePtr loadable) : _loadable(std::move(loadable)) {}
  bool MoveNext() override { return _loadable && !_loadable->isDone(); }
  YieldValue Current() const override { return {}; }

 private:
  LoadablePtr _loadable;
};

// Any enumerator as a loadable. Its real progress is unknown, so it shows a sawtooth that
// rises from 0 to 1 every 3.33 s of game time.
class LoadableObject::LoadableEnumerator : public LoadableObject {
 public:
  LoadableEnumerator(EnumeratorPtr instruction, std::string identifier)
      : LoadableObject(std::move(identifier)), _instruction(std::move(instruction)) {}
  float progress() const override;

 protected:
  EnumeratorPtr GetInstruction() override { return _instruction; }

 private:
  EnumeratorPtr _instruction;
};

}  // namespace ORBEX
