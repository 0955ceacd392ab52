#pragma once
// BrainrotWikiIcon: one card of the collection wiki. A brainrot not owned yet is a black
// silhouette named "???"; an owned one shows its picture and name and either its progress
// (copies against its level's target, under the rarity) or a claim face ("New Brainrot!" or
// "Level Up!" with the coins it pays). A claim raises the level once and pays once: the card
// is no longer claimable from the press on, until a refresh finds the next level due.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/BrainrotsConfig.h"
#include "game/progression/BrainrotsIcon.h"
#include "game/progression/ILevelService.h"

namespace Engine::UI {
class Button;
}

namespace Game::Scripts::UI::Inventory {

class BrainrotWikiIcon : public Engine::Behaviour {
 public:
  static constexpr const char* kUnknownNameKey = "wiki_unknown";
  static constexpr const char* kNewBrainrotKey = "wiki_new_brainrot";
  static constexpr const char* kLevelUpKey = "wiki_level_up";
  static constexpr const char* kCollectedKey = "wiki_collected";  // "{0} Collected"

  void Initialize(std::shared_ptr<Infrastructure::Configs::BrainrotsConfig> config);
  void Open(const std::shared_ptr<Infrastructure::ILevelService>& levelService);
  void SetIconParametr(int count, const BrainrotsIcon& entry);
  void SetIconLevelUp(const BrainrotsIcon& entry, const BrainrotsIcon& next,
                      const std::shared_ptr<Infrastructure::ILevelService>& levelService);
  void FirstTimeOpenBrainrot(const BrainrotsIcon& entry, const BrainrotsIcon& next,
                             const std::shared_ptr<Infrastructure::ILevelService>& levelService);
  // The claim button's handler.
  void OnLevelUp();

  const std::shared_ptr<Infrastructure::Configs::BrainrotsConfig>& ItemConfig() const { return _itemConfig; }
  bool ReadyToLevelUp() const { return _readyToLevelUp; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  static void SetShown(const Engine::Ref<Engine::GameObject>& part, bool shown);
  static void SetText(const Engine::Ref<Engine::UI::Text>& label, std::string text);
  std::string ShownName() const;
  void ShowClaim(const BrainrotsIcon& entry, const BrainrotsIcon& next,
                 const std::shared_ptr<Infrastructure::ILevelService>& levelService);

  Engine::Ref<Engine::UI::Image> icon;
  Engine::Ref<Engine::UI::Image> questionIcon;
  Engine::Ref<Engine::UI::Image> back;
  Engine::Ref<Engine::UI::Image> quantitySlider;
  Engine::Ref<Engine::GameObject> defaultUI;
  Engine::Ref<Engine::GameObject> quantityUI;
  Engine::Ref<Engine::GameObject> headerUI;
  Engine::Ref<Engine::GameObject> levelUpUI;
  Engine::Ref<Engine::GameObject> headerPart;
  Engine::Ref<Engine::UI::Text> nameText;
  Engine::Ref<Engine::UI::Text> rarityText;
  Engine::Ref<Engine::UI::Text> quantity;
  Engine::Ref<Engine::UI::Text> coinsText;
  Engine::Ref<Engine::UI::Text> levelUpText;
  Engine::Ref<Engine::UI::Text> headerText;
  Engine::Ref<Engine::UI::Button> levelUpButton;

  std::shared_ptr<Infrastructure::Configs::BrainrotsConfig> _itemConfig;
  bool _readyToLevelUp = false;
  int _currentLevelReward = 0;
  std::shared_ptr<Infrastructure::ILevelService> _levelService;
};

}  // namespace Game::Scripts::UI::Inventory
