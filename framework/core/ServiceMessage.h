#pragma once
// ServiceMessage: a one-line text overlay on the service canvas, made once from the resource
// template "ServiceMessage" and reused. It hides itself after a time in game (scaled) time,
// so a message shown during a pause stays until the game runs on. Without the template the
// calls work on an empty message object that shows nothing.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/TextAnchor.h"
#include "framework/core/AgentObject.h"

namespace Engine::UI {
class Text;
}

namespace ORBEX {

class ServiceMessage : public AgentObject<ServiceMessage> {
 public:
  static constexpr const char* prefab_path = "ServiceMessage";

  // Shows the message; with `duration` > 0 it hides after that many game seconds.
  static ServiceMessage* Show(const std::string& message, float duration = 0);
  // With `delay` > 0 after that many game seconds, otherwise at once.
  static void Hide(float delay = 0);

  // Places the message box at one of nine screen anchors (its pivot and anchors all there).
  ServiceMessage* SetPosition(Engine::UI::TextAnchor anchor);
  ServiceMessage* SetAlligment(Engine::UI::TextAnchor anchor);
  ServiceMessage* SetMessage(const std::string& message);
  void HideMessage();

  bool IsEmptyPrefab() const { return is_empty_prefab; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  static ServiceMessage* Ensure();

  Engine::Ref<Engine::UI::Text> message;
  bool is_empty_prefab = false;
};

}  // namespace ORBEX
