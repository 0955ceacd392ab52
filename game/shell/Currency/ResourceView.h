#pragma once
// ResourceView: a label that shows the amount of one currency (_resourceType), for the HUD,
// the shop and every panel that shows what the player has. It follows the currency's changes
// (with _updateTextByEvent) and ForceUpdateAll; _isUpdateOnAwake / _isUpdateOnStart show the
// amount when it is created / on its first frame. SetType follows another currency from its
// next change on; the label keeps the old amount until then.
//
// With _withSprite the label shows the amount followed by the currency's inline sprite
// (TextResourceView), else the amount alone.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/shell/Currency/Resource.h"

namespace GameResources {

class ResourceView : public Engine::Behaviour {
 public:
  ResourceType Type() const { return _resourceType; }
  void SetType(ResourceType type);
  int TextCount() const { return _textCount; }
  void SetTextCount(int value);
  void ForceUpdateTextCount();
  void SetText(Engine::UI::Text* text) { _text = Engine::Ref<Engine::UI::Text>(text); }

  // Every living view shows its currency's amount.
  static void ForceUpdateAll();
  static Engine::Event<>& OnForceUpdateAll();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Listen(ResourceType type);
  void StopListening();
  void OnCountUpdate(int previous, int current);

  ResourceType _resourceType = ResourceType::Coins;
  Engine::Ref<Engine::UI::Text> _text;
  bool _updateTextByEvent = true;
  bool _isUpdateOnStart = true;
  bool _isUpdateOnAwake = false;
  bool _withSprite = false;
  int _textCount = 0;
  std::shared_ptr<Resource> _resource;
};

}  // namespace GameResources
