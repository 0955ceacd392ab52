#pragma once
// QualitySettingsMenu: a settings control that steps through the engine's quality levels,
// shows the chosen one as a name and a bar, and remembers it in "QualitySettingsLevel". The
// engine takes the chosen level (with its costly changes) when the menu closes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ORBEX {

class PointerClickHandler;

class QualitySettingsMenu : public Engine::Behaviour {
 public:
  static constexpr const char* settingLevelPref = "QualitySettingsLevel";

  void SetLevel(int level);
  void IncreaseLevel(Engine::UI::PointerEventData* eventData = nullptr);
  void DecreseLevel(Engine::UI::PointerEventData* eventData = nullptr);
  virtual std::string GetLevelName(int level) const;
  int TargetLevel() const { return targetLevel; }
  int LevelCount() const { return levelCount; }

  Engine::Ref<Engine::UI::Text> levelName;
  Engine::Ref<Engine::UI::RectTransform> fillProgress;
  // Click handlers: a plain image can be a step arrow, and one on a control that is not
  // interactable ignores clicks.
  Engine::Ref<PointerClickHandler> increaseLevel;
  Engine::Ref<PointerClickHandler> decreaseLevel;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int targetLevel = 0;
  int levelCount = 0;  // the highest level index

  static const bool registered;
};

}  // namespace ORBEX
