/*
 * Shows the current language as a flag and a caption, and builds a list of toggles, one for each
 * language with an icon. ParseIcons turns the sprite names in lang_array into lang_icons, pairs of
 * a language and an array index, which GetLangSprite and SpawnToggles use to find sprites. While
 * enabled, the component follows language loads through SetSprite. The indices hold only for the
 * array they were parsed from, so a changed lang_array needs ParseIcons again.
 */
#include "framework/core/LangButton.h"

#include <algorithm>
#include <map>

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/core/LangToggle.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/ORBEXDebug.h"

namespace ORBEX::Localization {
namespace {

using L = Languages::Language;
using Utility::ORBEXDebug;
using Utility::ORBEXDebugExtensions;

const std::map<L, const char*>& Captions() {
  static const std::map<L, const char*> captions = {
      {L::Belarusian, "Мова: Беларуская"},
      {L::Catalan, "Idioma: català"},
      {L::Chinese, "语言中文"},
      {L::Czech, "Jazyk: čeština"},
      {L::Danish, "Sprog: dansk"},
      {L::Dutch, "Taal: Nederlands"},
      {L::Finnish, "Suomalainen"},
      {L::French, "Langue: Française"},
      {L::German, "Sprache: Deutsche"},
      {L::Greek, "ελληνική γλώσσα"},
      {L::Indonesian, "Bahasa: Indonesia"},
      {L::Italian, "lingua italiana"},
      {L::Japanese, "日本語"},
      {L::Korean, "언어 한국어"},
      {L::Norwegian, "Norsk språk"},
      {L::Polish, "Język: Polski"},
      {L::Portuguese, "Idioma: Portugues"},
      {L::Romanian, "limba română"},
      {L::Russian, "Язык: Русский"},
      {L::Spanish, "Lengua: Española"},
      {L::Turkish, "Dil Türkçe"},
      {L::Ukrainian, "Мова: Українська"},
      {L::Vietnamese, "Tiếng việt"},
      {L::Hindi, "भाषा हिंदी"},
  };
  return captions;
}

}  // namespace

const bool LangButton::registered = Engine::TypeBuilder<LangButton>("LangButton")
                                        .Field("lang_array", &LangButton::lang_array)
                                        .Field("parentSettings", &LangButton::parentSettings)
                                        .Field("toggles_parrent", &LangButton::toggles_parrent)
                                        .Field("toggle_prefab", &LangButton::toggle_prefab)
                                        .Field("language_text", &LangButton::language_text)
                                        .Done();

void LangButton::Awake() {
  // With one language or none there is nothing to choose, so the settings block is hidden; the
  // rest of the set-up still runs.
  if (Languages::available_languages().size() <= 1 && parentSettings) parentSettings->SetActive(false);
  img = GetComponent<Engine::UI::Image>();
  ParseIcons();
}

void LangButton::OnEnable() {
  // Catches up with a language change that happened while the component was disabled and not
  // subscribed.
  SetSprite(Languages::GetLanguage());
  LocalizationManager::OnLanguageLoaded().Add({this, &LangButton::SetSprite});
}

// The object and method must be the same pair that OnEnable added, as they are what identifies the
// subscription.
void LangButton::OnDisable() { LocalizationManager::OnLanguageLoaded().Remove({this, &LangButton::SetSprite}); }

void LangButton::ParseIcons() {
  // Starting from empty lets the parse be repeated without keeping stale indices.
  lang_icons.clear();
  for (int i = 0; i < static_cast<int>(lang_array.size()); ++i) {
    const auto& sprite = lang_array[static_cast<std::size_t>(i)];
    // Empty slots are skipped but still counted, so indices stay positions in lang_array: French,
    // empty, German gives French 0 and German 2.
    if (!sprite) continue;
    L lang = L::None;
    Languages::TryParseIgnoreCase(sprite->Name(), lang);
    // `lang` starts as None, so a name that leaves it unset and one that parses to None are both
    // reported and skipped.
    if (lang == L::None) {
      ORBEXDebugExtensions::Error(ORBEXDebug::Localization,
                                  "Icon Key should be language name, but is: " + sprite->Name());
      continue;
    }
    auto known = std::find_if(lang_icons.begin(), lang_icons.end(), [lang](const auto& e) { return e.first == lang; });
    // When two sprites name the same language the later one wins, but the language keeps its first
    // place in the order, and the toggles follow that order.
    if (known != lang_icons.end()) known->second = i;
    else lang_icons.emplace_back(lang, i);
  }
}

void LangButton::SetSprite(L lang) {
  // Without an icon for the language the previous flag stays, while the caption still changes.
  if (auto sprite = GetLangSprite(lang); sprite && img) img->SetSprite(std::move(sprite));
  if (language_text) language_text->SetText(GetLangText(lang));
}

std::shared_ptr<Engine::Sprite> LangButton::GetLangSprite(L lang) const {
  // The first match is enough, since ParseIcons keeps one entry per language.
  for (const auto& [known, index] : lang_icons)
    if (known == lang) return lang_array[static_cast<std::size_t>(index)];
  ORBEXDebugExtensions::Error(ORBEXDebug::Localization, "Language icon not found for name: " + Languages::Name(lang));
  return nullptr;
}

std::string LangButton::GetLangText(L lang) {
  const auto found = Captions().find(lang);
  // A language missing from the table gets "Language: " followed by its name, so a caption is
  // never empty.
  return found != Captions().end() ? found->second : "Language: " + Languages::Name(lang);
}

void LangButton::SpawnToggles() {
  if (!toggles_parrent || !toggle_prefab) return;
  // Covers a call made before Awake has parsed the icons.
  if (lang_icons.empty()) ParseIcons();
  // Goes from the last child to the first, so the remaining indices stay valid even if a destroyed
  // child leaves the list at once.
  for (int i = toggles_parrent->ChildCount() - 1; i >= 0; --i)
    Engine::Object::Destroy(toggles_parrent->GetChild(i)->GetGameObject());
  // The group is optional; without one the toggles are left ungrouped by this code.
  auto* group = toggles_parrent->GetGameObject()->GetComponent<Engine::UI::ToggleGroup>();
  for (const auto& [lang, index] : lang_icons) {
    Engine::GameObject* copy = Engine::Instantiate(*toggle_prefab, toggles_parrent.Get());
    copy->SetName(Languages::Name(lang));
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    auto* toggle = copy->GetComponent<Engine::UI::Toggle>();
    if (!toggle) continue;
    // The cast gives null when the toggle's target graphic is absent or not an Image, and the copy
    // then keeps the prefab's look.
    if (auto* flag = dynamic_cast<Engine::UI::Image*>(toggle->TargetGraphic()))
      flag->SetSprite(lang_array[static_cast<std::size_t>(index)]);
    if (auto* langToggle = copy->GetComponent<LangToggle>()) langToggle->lang = lang;
    if (group) toggle->SetGroup(group);
  }
}

}  // namespace ORBEX::Localization
