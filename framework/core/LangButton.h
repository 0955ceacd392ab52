#pragma once
// LangButton: shows the current language's flag on its own image and, when given, the
// language's native caption ("Язык: Русский"), following language changes while enabled.
// Flags come from lang_array, each sprite named after a language member (case ignored).
// A project offering at most one language hides the settings object.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Languages.h"

namespace ORBEX::Localization {

class LangButton : public Engine::Behaviour {
 public:
  std::vector<std::shared_ptr<Engine::Sprite>> lang_array;
  // Language to index in lang_array, in the order first met; built at run time.
  std::vector<std::pair<Languages::Language, int>> lang_icons;
  Engine::Ref<Engine::UI::Image> img;
  Engine::Ref<Engine::GameObject> parentSettings;
  Engine::Ref<Engine::Transform> toggles_parrent;
  std::shared_ptr<Engine::GameObjectTemplate> toggle_prefab;
  Engine::Ref<Engine::UI::Text> language_text;

  void SetSprite(Languages::Language lang);
  std::shared_ptr<Engine::Sprite> GetLangSprite(Languages::Language lang) const;
  static std::string GetLangText(Languages::Language lang);
  void ParseIcons();
  // An authoring aid: replaces the children of toggles_parrent with one toggle per flag.
  void SpawnToggles();
  Engine::UI::Image* GetButtonImage() const { return img.Get(); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ORBEX::Localization
