#pragma once
// TouchActivity: raises OnNonActivity once after timeForNonActivity seconds (scaled game
// time) without a press, then rests until the next press, RegisterActivity or Reset. Every
// frame with pointer activity raises OnActivityRegistered and starts the count again.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game::Scripts::Additions {

class TouchActivity : public Engine::Behaviour {
 public:
  Engine::Event<>& OnActivityRegistered() { return _onActivityRegistered; }
  Engine::Event<>& OnNonActivity() { return _onNonActivity; }
  void RegisterActivity();
  void Reset();
  // Reads and writes whether idle time is being counted.
  bool DisableRegistryOnNonActivity() const { return _isRegisterActive; }
  void SetDisableRegistryOnNonActivity(bool value) { _isRegisterActive = value; }

  float timeForNonActivity = 5;
  // Kept for data files; the component always rests after an idle event.
  bool disableRegistryOnNonActivity = false;

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Update() override;
  void OnDisable() override { _time = 0; }

 private:
  bool _isRegisterActive = true;
  float _time = 0;
  Engine::Event<> _onActivityRegistered;
  Engine::Event<> _onNonActivity;

  static const bool registered;
};

}  // namespace Game::Scripts::Additions
