/*
 * Switches one wiki card between its faces by toggling its parts and filling in localized texts.
 * Initialize sets the silhouette and hooks up the claim button, Open reveals the picture and name,
 * and then either SetIconParametr shows progress or ShowClaim, through its two callers, prepares a
 * claim. The faces share _readyToLevelUp: a claim face sets it, while Open, the progress face and
 * the press itself clear it. Parts are checked before use, so a card may lack some of them.
 */
#include "game/progression/BrainrotWikiIcon.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "framework/core/LocalizationManager.h"
#include "game/shell/Currency/ResourceSystem.h"

namespace Game::Scripts::UI::Inventory {
namespace {

using ORBEX::LocalizationManager;

// Fills the first {0} and the first {1}; the 3 is the length of a marker. With one value given, a
// {1} in the pattern becomes empty text. "{0} Collected" with "12" gives "12 Collected".
std::string Format(std::string pattern, const std::string& first, const std::string& second = {}) {
  for (auto [marker, value] : {std::pair<const char*, const std::string*>{"{0}", &first}, {"{1}", &second}}) {
    const auto at = pattern.find(marker);
    if (at != std::string::npos) pattern.replace(at, 3, *value);
  }
  return pattern;
}

constexpr Engine::Color kSilhouette{0, 0, 0, 0.9f};

}  // namespace

// The quoted names are those the card's data uses for its parts, so they must change together with
// that data.
const bool BrainrotWikiIcon::registered = Engine::TypeBuilder<BrainrotWikiIcon>("BrainrotWikiIcon")
                                              .Base<Engine::Behaviour>()
                                              .Field("icon", &BrainrotWikiIcon::icon)
                                              .Field("questionIcon", &BrainrotWikiIcon::questionIcon)
                                              .Field("back", &BrainrotWikiIcon::back)
                                              .Field("quantitySlider", &BrainrotWikiIcon::quantitySlider)
                                              .Field("defaultUI", &BrainrotWikiIcon::defaultUI)
                                              .Field("quantityUI", &BrainrotWikiIcon::quantityUI)
                                              .Field("headerUI", &BrainrotWikiIcon::headerUI)
                                              .Field("levelUpUI", &BrainrotWikiIcon::levelUpUI)
                                              .Field("headerPart", &BrainrotWikiIcon::headerPart)
                                              .Field("nameText", &BrainrotWikiIcon::nameText)
                                              .Field("rarityText", &BrainrotWikiIcon::rarityText)
                                              .Field("quantity", &BrainrotWikiIcon::quantity)
                                              .Field("coinsText", &BrainrotWikiIcon::coinsText)
                                              .Field("levelUpText", &BrainrotWikiIcon::levelUpText)
                                              .Field("headerText", &BrainrotWikiIcon::headerText)
                                              .Field("levelUpButton", &BrainrotWikiIcon::levelUpButton)
                                              .Done();

void BrainrotWikiIcon::SetShown(const Engine::Ref<Engine::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void BrainrotWikiIcon::SetText(const Engine::Ref<Engine::UI::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Falls back to the Id when the text table has no name for it; without a configuration the result
// is empty.
std::string BrainrotWikiIcon::ShownName() const {
  if (!_itemConfig) return {};
  return LocalizationManager::GetString(Infrastructure::Configs::BrainrotsConfig::NameKey(_itemConfig->Id),
                                        _itemConfig->Id);
}

void BrainrotWikiIcon::Initialize(std::shared_ptr<Infrastructure::Configs::BrainrotsConfig> config) {
  _itemConfig = std::move(config);
  if (icon) {
    if (_itemConfig) icon->SetSprite(_itemConfig->Icon);
    icon->SetColor(kSilhouette);
  }
  SetText(nameText, LocalizationManager::GetString(kUnknownNameKey, "???"));
  if (levelUpButton) levelUpButton->OnClick().Add({this, &BrainrotWikiIcon::OnLevelUp});
}

void BrainrotWikiIcon::Open(const std::shared_ptr<Infrastructure::ILevelService>& levelService) {
  if (questionIcon) questionIcon->GetGameObject()->SetActive(false);
  SetShown(quantityUI, false);
  SetShown(headerUI, false);
  // White undoes the silhouette tint set in Initialize.
  if (icon) icon->SetColor(Engine::Color::White());
  SetText(nameText, ShownName());
  _readyToLevelUp = false;
  if (levelService && _itemConfig) levelService->OpenBrainrot(_itemConfig->Id);
}

void BrainrotWikiIcon::SetIconParametr(int count, const BrainrotsIcon& entry) {
  // Brings back what ShowClaim and Open hid, since the same card can come here from either.
  SetShown(quantityUI, true);
  SetShown(headerUI, true);
  SetShown(defaultUI, true);
  SetShown(levelUpUI, false);
  SetShown(headerPart, false);
  if (back) back->SetSprite(entry.back);
  _readyToLevelUp = false;
  // The top rarity has no further target, so it shows a plain total and a full bar.
  if (entry.rarity == BrainrotRarity::Mythical) {
    SetText(quantity, Format(LocalizationManager::GetString(kCollectedKey, "{0} Collected"), std::to_string(count)));
    if (quantitySlider) quantitySlider->SetFillAmount(1);
  } else {
    SetText(quantity, std::to_string(count) + "/" + std::to_string(entry.needBrainrots));
    // The cast keeps the division fractional: 3 of 10 fills 0.3, where integer division would give
    // 0. A target of 0 or less fills the bar instead of dividing by it.
    if (quantitySlider)
      quantitySlider->SetFillAmount(entry.needBrainrots > 0 ? static_cast<float>(count) / entry.needBrainrots : 1.0f);
  }
  SetText(rarityText, BrainrotRarityText(entry.rarity));
}

// Common part of both claim faces. The background already belongs to the next level while the
// reward is the current entry's. It is also the one place that stores the level service, which
// OnLevelUp needs.
void BrainrotWikiIcon::ShowClaim(const BrainrotsIcon& entry, const BrainrotsIcon& next,
                                 const std::shared_ptr<Infrastructure::ILevelService>& levelService) {
  _levelService = levelService;
  SetShown(defaultUI, false);
  SetShown(levelUpUI, true);
  SetShown(headerPart, true);
  if (back) back->SetSprite(next.back);
  _readyToLevelUp = true;
  _currentLevelReward = entry.reward;
  SetText(coinsText, "+" + std::to_string(entry.reward));
}

void BrainrotWikiIcon::SetIconLevelUp(const BrainrotsIcon& entry, const BrainrotsIcon& next,
                                      const std::shared_ptr<Infrastructure::ILevelService>& levelService) {
  ShowClaim(entry, next, levelService);
  SetText(headerText, LocalizationManager::GetString(kLevelUpKey, "Level Up!"));
  SetText(levelUpText, BrainrotRarityText(entry.rarity) + " > " + BrainrotRarityText(next.rarity));
}

void BrainrotWikiIcon::FirstTimeOpenBrainrot(const BrainrotsIcon& entry, const BrainrotsIcon& next,
                                             const std::shared_ptr<Infrastructure::ILevelService>& levelService) {
  ShowClaim(entry, next, levelService);
  SetText(headerText, LocalizationManager::GetString(kNewBrainrotKey, "New Brainrot!"));
  SetText(levelUpText, ShownName());
}

void BrainrotWikiIcon::OnLevelUp() {
  if (!_readyToLevelUp || !_levelService || !_itemConfig) return;
  // Cleared before UpLevel, so a second press finds nothing to claim. The reward is copied first
  // as well, because a refresh during UpLevel could run ShowClaim and overwrite
  // _currentLevelReward with the next level's coins.
  _readyToLevelUp = false;
  const int reward = _currentLevelReward;
  // A level that was not raised (an id the database lost) pays nothing.
  if (!_levelService->UpLevel(_itemConfig->Id)) return;
  GameResources::ResourceSystem::GetResource(GameResources::ResourceType::Coins)->Add(reward);
}

}  // namespace Game::Scripts::UI::Inventory
