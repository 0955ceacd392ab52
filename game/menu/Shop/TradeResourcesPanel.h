#pragma once
// TradeResourcesPanel: the shop's confirmation of a trade. Trade shows it with the trade's two
// amounts, the paying currency on the left button; Apply takes the paying amount and then
// gives the bought one (each write is on disk before the next), or, when the player holds too
// little, shows the not-enough panel and changes nothing. Cancel and the not-enough panel's
// button hide it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/Shop/TradeResourcesInfo.h"
#include "game/shell/Currency/ResourceIconView.h"

namespace Game::Scripts::Menu::Shop {

class TradeResourcesPanel : public Engine::Behaviour {
 public:
  void Trade(const TradeResourcesInfo& info);
  void ApplyTrade();
  void Hide();

  bool IsNotEnoughShown() const { return notHaveResourcesPanel && notHaveResourcesPanel->ActiveSelf(); }
  const TradeResourcesInfo& CurrentTrade() const { return _currentTradeResourcesInfo; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;

 private:
  void SetSide(const Engine::Ref<Engine::UI::Image>& back, const Engine::Ref<Engine::UI::Image>& icon, bool coins);

  Engine::Ref<Engine::UI::Button> apply;
  Engine::Ref<Engine::UI::Button> cancel;
  Engine::Ref<Engine::GameObject> notHaveResourcesPanel;
  Engine::Ref<Engine::UI::Button> notHaveResourcesButton;
  Engine::Ref<Engine::UI::Image> leftButtonBack;
  Engine::Ref<Engine::UI::Image> leftButtonIcon;
  Engine::Ref<Engine::UI::Image> rightButtonBack;
  Engine::Ref<Engine::UI::Image> rightButtonIcon;
  std::shared_ptr<Engine::Sprite> coinBack;
  std::shared_ptr<Engine::Sprite> coinIcon;
  std::shared_ptr<Engine::Sprite> diamondBack;
  std::shared_ptr<Engine::Sprite> diamondIcon;
  Engine::Ref<GameResources::ResourceIconView> resourceViewFrom;
  Engine::Ref<GameResources::ResourceIconView> resourceViewTo;
  Engine::Ref<Engine::UI::Text> textCountFrom;
  Engine::Ref<Engine::UI::Text> textCountTo;
  TradeResourcesInfo _currentTradeResourcesInfo;
  bool _listening = false;
};

}  // namespace Game::Scripts::Menu::Shop
