/*
 * Steps a chosen quality level up and down and keeps three places in line with it: the display,
 * the stored preference and, on closing, the engine. Awake first brings the engine to the stored
 * level, then OnEnable reads the level back from the engine, so the menu opens on the stored
 * choice. Each later change goes through SetLevel, while the costly engine update waits for
 * OnDisable.
 */
#include "framework/core/QualitySettingsMenu.h"

#include <algorithm>

#include "engine/core/QualitySettings.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/PointerClickHandler.h"

namespace ORBEX {

// Scene files refer to the type and its fields by these quoted names, so renaming one breaks the
// scenes that use it.
const bool QualitySettingsMenu::registered = Engine::TypeBuilder<QualitySettingsMenu>("QualitySettingsMenu")
                                                 .Base<Engine::Behaviour>()
                                                 .Field("levelName", &QualitySettingsMenu::levelName)
                                                 .Field("fillProgress", &QualitySettingsMenu::fillProgress)
                                                 .Field("increaseLevel", &QualitySettingsMenu::increaseLevel)
                                                 .Field("decreaseLevel", &QualitySettingsMenu::decreaseLevel)
                                                 .Done();

void QualitySettingsMenu::Awake() {
  // The highest index, not the number of levels: four levels give 3. An empty list would give -1,
  // and std::clamp below requires an upper bound no lower than 0.
  levelCount = std::max(0, static_cast<int>(Engine::QualitySettings::Levels().size()) - 1);
  int current = Engine::QualitySettings::GetQualityLevel();
  // A stored level from a build with more levels (or a hand-edited store) must not pick a
  // level that is not there.
  int saved = std::clamp(Engine::PlayerPrefs::GetInt(settingLevelPref, current), 0, levelCount);
  // The false leaves out the costly changes at startup. With four levels a stored 7 becomes 3
  // here.
  if (saved != current) Engine::QualitySettings::SetQualityLevel(saved, false);
  // Both arrows are optional. OnDestroy must name the same object and method pairs to take these
  // handlers off again.
  if (PointerClickHandler* up = increaseLevel.Get()) up->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
  if (PointerClickHandler* down = decreaseLevel.Get()) down->OnClick({this, &QualitySettingsMenu::DecreseLevel});
}

// The handlers may outlive the menu.
void QualitySettingsMenu::OnDestroy() {
  if (PointerClickHandler* up = increaseLevel.Get()) up->RemoveClick({this, &QualitySettingsMenu::IncreaseLevel});
  if (PointerClickHandler* down = decreaseLevel.Get()) down->RemoveClick({this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::OnEnable() { SetLevel(Engine::QualitySettings::GetQualityLevel()); }

// The true includes the costly changes, which are thus paid for once per closing and not at each
// step.
void QualitySettingsMenu::OnDisable() { Engine::QualitySettings::SetQualityLevel(targetLevel, true); }

// Does not check the range itself: the step methods stop at 0 and levelCount, and other callers
// must pass a level that exists. Level 2 with levelCount 3 fills the bar to about 0.67.
void QualitySettingsMenu::SetLevel(int level) {
  targetLevel = level;
  // A single level shows a full bar rather than 0 / 0.
  float share = levelCount > 0 ? static_cast<float>(level) / static_cast<float>(levelCount) : 1.0f;
  if (fillProgress) fillProgress->SetAnchorMax({share, 1});
  if (levelName) levelName->SetText(GetLevelName(targetLevel));
  Engine::PlayerPrefs::SetInt(settingLevelPref, targetLevel);
  NextFrameCall::SavePrefs();
}

// levelCount is itself a valid level, so the last step goes from levelCount - 1 to levelCount and
// a further click does nothing.
void QualitySettingsMenu::IncreaseLevel(Engine::UI::PointerEventData*) {
  if (targetLevel < levelCount) SetLevel(targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel(Engine::UI::PointerEventData*) {
  if (targetLevel > 0) SetLevel(targetLevel - 1);
}

// A level outside the list gives an empty name. The check for negative values must come before the
// cast, which would turn -1 into a huge index.
std::string QualitySettingsMenu::GetLevelName(int level) const {
  const auto& levels = Engine::QualitySettings::Levels();
  return level >= 0 && level < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(level)].name
                                                               : std::string();
}

}  // namespace ORBEX
