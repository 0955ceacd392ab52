#pragma once
// KeyListener: watches a list of keys (Escape at first) and reports each press of one of
// them to every handler, except while a scene transition runs. It is enabled only while it
// has handlers and keys.
#include <vector>

#include "engine/input/KeyCode.h"
#include "framework/core/AgentObject.h"
#include "framework/core/SafeEvent.h"

namespace ORBEX {

class KeyListener : public AgentObject<KeyListener> {
 public:
  using Handler = SafeEvent<void(Engine::KeyCode)>::Handler;
  static void AddPressHandler(Handler handler);
  static void RemovePressHandler(const Handler& handler);
  static void AddKey(Engine::KeyCode key, Handler onPressed = {});
  static void RemoveKey(Engine::KeyCode key);
  static const std::vector<Engine::KeyCode>& WatchedKeys();

 protected:
  unsigned Callbacks() const override { return Engine::kUpdate; }
  void Awake() override;
  void Update() override;
};

}  // namespace ORBEX
