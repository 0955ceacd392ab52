#pragma once
// OpenRateMeTrigger: a level volume that opens the framework's rate-me dialog when this
// device's own character walks in. It prompts once per scene load (it switches its object off
// afterwards) and twice over all runs ("RateMeCount" in the preferences); once the store
// review was shown, or the count is used up, it switches itself off as it is made.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Scripts::Components::Triggers {
class Trigger;
}

namespace Game::Scripts {

class OpenRateMeTrigger : public Engine::Behaviour {
 public:
  static constexpr const char* RateMeCountPrefs = "RateMeCount";
  static constexpr int kMaxPrompts = 2;  // over all runs

  // What a trigger built in code sets instead of the scene file.
  void SetUp(Components::Triggers::Trigger* volume);

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnDestroy() override;

 private:
  static bool MayPrompt();
  void Listen();
  void OnEnter(Components::Triggers::Trigger& volume, Engine::Component* component);

  Engine::Ref<Components::Triggers::Trigger> trigger;
  bool _listening = false;
};

}  // namespace Game::Scripts
