/*
 * Checks the flag button and the language toggles by building small scenes and reading back the
 * image, caption, toggle group and error log. Tests that depend on the current language call Start
 * first, which writes the offered languages, launches with an English device and initializes
 * localization. Button and Toggle then follow one pattern: add the components to an inactive
 * object, set the fields, and activate it, so that waking sees the finished setup. Later language
 * changes go through Languages or a toggle, and the effect is read from the objects themselves.
 */
#include "framework/core/LangButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/core/InitLocalization.h"
#include "framework/core/LangToggle.h"
#include "framework/core/LocalizationFixture.h"

using namespace ORBEX;
using namespace ORBEX::Localization;
using L = Languages::Language;
using Engine::GameObject;
using Engine::LogType;

namespace {

// Each call makes a new sprite over its own texture, so comparing pointers tells which flag is
// meant, even between two flags of the same language.
std::shared_ptr<Engine::Sprite> Flag(const std::string& name) {
  auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), {0, 0, 4, 4});
  sprite->SetName(name);
  return sprite;
}

class LangButtonTest : public ORBEX::Testing::LocalizationFixture {
 protected:
  // The settings must be written before the launch that uses them. The device reports English and
  // both lists used here offer it, so tests that call this expect English as the starting
  // language.
  void Start(const std::string& offered = R"(["English", "Russian"])") {
    WriteSettings(R"("available_languages": )" + offered);
    Launch({"English"});
    InitLocalization::Init();
  }
  // A button on an inactive object, so its fields are set before it wakes.
  LangButton* Button(const std::function<void(LangButton&)>& set) {
    GameObject* object = GameObject::Create("LangButton");
    object->SetActive(false);
    object->AddComponent<Engine::UI::Image>();
    auto* button = object->AddComponent<LangButton>();
    set(*button);
    object->SetActive(true);
    return button;
  }
};

TEST_F(LangButtonTest, ShowsTheCurrentFlagAndCaptionAndFollowsTheLanguage) {
  Start();
  const auto english = Flag("english"), russian = Flag("Russian");
  auto* caption = GameObject::Create("Caption")->AddComponent<Engine::UI::Text>();
  auto* button = Button([&](LangButton& b) {
    b.lang_array = {english, russian};
    b.language_text = caption;
  });
  EXPECT_EQ(button->GetButtonImage()->GetSprite(), english);  // lower-case names map as well
  EXPECT_EQ(caption->GetText(), "Language: English");
  // Nothing touches the button after this call, so the new flag and caption can only come from the
  // language event it follows while enabled.
  Languages::SetLanguage(L::Russian);
  EXPECT_EQ(button->GetButtonImage()->GetSprite(), russian);
  EXPECT_EQ(caption->GetText(), "Язык: Русский");
}

TEST_F(LangButtonTest, BadlyNamedAndMissingFlagsAreLoggedAndLeaveTheImage) {
  Start();
  // The two names differ only in case, so both stand for German and the lookup below shows which
  // sprite was kept.
  const auto german = Flag("German"), later = Flag("GERMAN");
  // The bad name and the null entry sit before the last sprite. Finding that sprite afterwards
  // shows that neither of them ends the reading of the list.
  auto* button = Button([&](LangButton& b) { b.lang_array = {german, Flag("flag_01"), nullptr, later}; });
  EXPECT_EQ(button->GetLangSprite(L::German), later);  // a later sprite of the language replaces the earlier
  // English is current but has no flag in the list, so the image keeps the null sprite it was
  // created with.
  EXPECT_EQ(button->GetButtonImage()->GetSprite(), nullptr);
  // The order of the lines follows the work: reading the list reports the bad name, then the
  // lookup for the current language fails. The null entry adds no line of its own.
  const auto errors = LocalizationLines(LogType::Error);
  EXPECT_EQ(errors, (std::vector<std::string>{"Icon Key should be language name, but is: flag_01",
                                              "Language icon not found for name: English"}));
}

TEST_F(LangButtonTest, AProjectWithOneLanguageHidesTheSettings) {
  const std::pair<const char*, bool> rows[] = {{R"(["English"])", false}, {R"(["English", "Russian"])", true}};
  for (const auto& [offered, visible] : rows) {
    // Starting again for each row puts that row's list in force before the button wakes, since
    // waking is when the settings object is hidden or left visible.
    Start(offered);
    GameObject* settings = GameObject::Create("Settings");
    Button([&](LangButton& b) { b.parentSettings = settings; });
    EXPECT_EQ(settings->ActiveSelf(), visible) << offered;
  }
}

// The captions do not depend on the current language, so Start is not called. Japanese and Hindi
// have no colon form, and Swedish gets the English wording with its member name.
TEST_F(LangButtonTest, NativeCaptions) {
  const std::pair<L, const char*> rows[] = {
      {L::Russian, "Язык: Русский"},     {L::Ukrainian, "Мова: Українська"},
      {L::German, "Sprache: Deutsche"},  {L::Japanese, "日本語"},
      {L::Hindi, "भाषा हिंदी"},           {L::Swedish, "Language: Swedish"},
      {L::English, "Language: English"},
  };
  for (const auto& [lang, caption] : rows) EXPECT_EQ(LangButton::GetLangText(lang), caption);
}

TEST_F(LangButtonTest, SpawnsOneToggleAFlagInTheGroup) {
  // The template's LangToggle gives no lang, so it would stay at None unless the spawn sets it,
  // which the check on lang below relies on.
  WriteData("resources/Prefabs/LangToggle.json", R"({"objects": [{"name": "Toggle", "components": [
      {"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle", "targetGraphic": "Toggle"},
      {"type": "LangToggle"}]}]})");
  Start();
  GameObject* list = GameObject::Create("List");
  list->AddComponent<Engine::UI::ToggleGroup>();
  // A child that was there before the spawn, to show that the list is replaced and not added to.
  GameObject::Create("Old")->GetTransform()->SetParent(list->GetTransform());
  const auto english = Flag("English"), russian = Flag("Russian");
  auto* button = Button([&](LangButton& b) {
    b.lang_array = {english, russian};
    b.toggles_parrent = list->GetTransform();
    b.toggle_prefab = Engine::Resources::Load<Engine::GameObjectTemplate>("Prefabs/LangToggle");
  });
  button->SpawnToggles();
  runtime->Step();  // the old child goes at the end of the frame
  // Two and not three: the old child is gone and each flag gave one toggle.
  ASSERT_EQ(list->GetTransform()->ChildCount(), 2);
  const std::pair<L, std::shared_ptr<Engine::Sprite>> expected[] = {{L::English, english}, {L::Russian, russian}};
  // Children are expected in the order of lang_array, so index 0 is English and index 1 is
  // Russian.
  for (int i = 0; i < 2; ++i) {
    GameObject* toggle = list->GetTransform()->GetChild(i)->GetGameObject();
    EXPECT_EQ(toggle->Name(), Languages::Name(expected[i].first));
    EXPECT_EQ(toggle->GetComponent<LangToggle>()->lang, expected[i].first);
    EXPECT_EQ(toggle->GetComponent<Engine::UI::Image>()->GetSprite(), expected[i].second);
    EXPECT_EQ(toggle->GetComponent<Engine::UI::Toggle>()->Group(), list->GetComponent<Engine::UI::ToggleGroup>());
  }
}

// Derives from the button fixture to reuse Start.
class LangToggleTest : public LangButtonTest {
 protected:
  // The group and lang have to be set before activation: Awake compares lang with the current
  // language and may switch the toggle on, at which point the group matters.
  Engine::UI::Toggle* Toggle(L lang, Engine::UI::ToggleGroup* group) {
    GameObject* object = GameObject::Create(Languages::Name(lang));
    object->SetActive(false);
    auto* toggle = object->AddComponent<Engine::UI::Toggle>();
    toggle->SetGroup(group);
    object->AddComponent<LangToggle>()->lang = lang;
    object->SetActive(true);
    return toggle;
  }
};

TEST_F(LangToggleTest, OnlyTheToggleSwitchedOnChoosesItsLanguage) {
  Start();
  auto* group = GameObject::Create("Group")->AddComponent<Engine::UI::ToggleGroup>();
  auto* english = Toggle(L::English, group);
  auto* russian = Toggle(L::Russian, group);
  auto* german = Toggle(L::German, group);
  // English is on without a call from the test, because its Awake found it to be the current
  // language.
  EXPECT_TRUE(english->IsOn());
  EXPECT_FALSE(russian->IsOn());
  EXPECT_FALSE(german->GetGameObject()->ActiveSelf());  // not offered
  russian->SetIsOn(true);                               // English is switched off by the group: nothing
  EXPECT_EQ(Languages::GetLanguage(), L::Russian);
  EXPECT_FALSE(english->IsOn());
  // Calls the handler directly with false, to show that a switch-off leaves Russian chosen
  // whichever way it arrives.
  english->GetComponent<LangToggle>()->OnValueChanged(false);
  EXPECT_EQ(Languages::GetLanguage(), L::Russian);
}

}  // namespace
