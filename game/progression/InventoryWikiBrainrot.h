#pragma once
// InventoryWikiBrainrot: the cards of the collection wiki, one per brainrot of the database
// in its order, and the counter of kinds owned against all kinds. Every refresh (an opening
// of the window, a claim) rebuilds each owned card from the inventory and the level map:
//
//   stored level   copies needed   the card shows
//   0              1               "New Brainrot!" paying entry 0's reward
//   1..5           3, 5, 10, 20, 50 "Level Up!" paying entry L's reward; below: progress on entry L
//   6              -               progress on entry 6 once 50 or more are held
//
// brainrotsIcons holds one entry per level 0..6; a list that is shorter is logged once and the
// levels it lacks leave their cards as they are.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/BrainrotWikiIcon.h"
#include "game/progression/BrainrotsIcon.h"
#include "game/progression/IBrainrotService.h"
#include "game/progression/IInventoryService.h"
#include "game/progression/ILevelService.h"

namespace Game::Scripts::UI::Inventory {

class InventoryWikiBrainrot : public Engine::Behaviour {
 public:
  static constexpr int kLevels = 7;
  static constexpr int kFinalLevel = kLevels - 1;
  // Copies a brainrot of stored level L needs before its claim (the final level has none).
  static constexpr std::array<int, kFinalLevel> kCopiesToClaim{1, 3, 5, 10, 20, 50};

  void Construct(std::shared_ptr<Infrastructure::IBrainrotService> brainrotService,
                 std::shared_ptr<Infrastructure::IInventoryService> inventoryService,
                 std::shared_ptr<Infrastructure::ILevelService> levelService);

  void Initialize();
  void SpawnIcons();
  void OpenByLevel();
  void SetIconsParametrs();

  const std::vector<Engine::Ref<BrainrotWikiIcon>>& Icons() const { return _icons; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Inject(Engine::DiContainer& container);
  const std::vector<std::shared_ptr<Infrastructure::Configs::BrainrotsConfig>>* Configs() const;
  const BrainrotsIcon* Entry(int level);

  std::shared_ptr<Engine::GameObjectTemplate> prefab;
  Engine::Ref<Engine::UI::RectTransform> content;
  Engine::Ref<Engine::UI::Text> counterText;
  std::vector<BrainrotsIcon> brainrotsIcons;

  std::vector<Engine::Ref<BrainrotWikiIcon>> _icons;
  std::shared_ptr<Infrastructure::IBrainrotService> _brainrotService;
  std::shared_ptr<Infrastructure::IInventoryService> _inventoryService;
  std::shared_ptr<Infrastructure::ILevelService> _levelService;
  bool _listening = false;
  bool _reportedShortList = false;
};

}  // namespace Game::Scripts::UI::Inventory
