/*
 * Checks the label components against small English and Russian text tables. SetUp writes the
 * settings and tables, launches and initializes, so a label made by a test finds its language
 * ready. Label creates each component on an inactive object and activates it last, and Shown reads
 * the resulting text. The tests then switch languages, disable or destroy labels, or swap the
 * table, and look at what is displayed.
 */
#include "framework/core/LanguageTextKey.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/InitLocalization.h"
#include "framework/core/LanguageText.h"
#include "framework/core/LanguageTextKeyText.h"
#include "framework/core/LocalizationFixture.h"
#include "framework/core/LocalizationManager.h"

using namespace ORBEX;
using namespace ORBEX::Localization;
using L = Languages::Language;
using Engine::GameObject;
using Engine::UI::Text;

namespace {

class LocalizedLabelTest : public ORBEX::Testing::LocalizationFixture {
 protected:
  void SetUp() override {
    // The settings name the table format, so they and the two JSON tables must be in place before
    // the launch and Init below.
    WriteSettings(R"("locale_text_format": "JsonSingleRoot")");
    WriteTable("english", ".json", JsonTable({{"play_btn", "Play"}, {"quit_dialogue", "Do you want to quit ?"}}));
    WriteTable("russian", ".json", JsonTable({{"play_btn", "Играть"}, {"quit_dialogue", "Выйти из игры?"}}));
    Launch({"English"});
    InitLocalization::Init();
  }
  // A label with its authored text and a localizing component added while inactive, so the
  // fields are set before it first runs.
  template <typename T>
  T* Label(const std::string& authored, const std::function<void(T&)>& set) {
    GameObject* object = GameObject::Create("Label");
    object->SetActive(false);
    object->AddComponent<Text>()->SetText(authored);
    T* component = object->AddComponent<T>();
    set(*component);
    object->SetActive(true);
    return component;
  }
  // Takes the base component type, so labels of different classes can share one table of rows.
  static std::string Shown(const Engine::Component* c) { return c->GetComponent<Text>()->GetText(); }
};

TEST_F(LocalizedLabelTest, KeyLabelsShowTheTableFollowTheLanguageAndKeepTheirTextForAMissingKey) {
  auto key = [](const char* k) { return [k](LanguageTextKey& c) { c.text_key = k; }; };
  // All the labels are created while the rows are built and stay enabled together, so a single
  // language change has to reach each of them.
  const struct {
    const char* what;
    Engine::Component* label;
    const char* english;
    const char* russian;
  } rows[] = {
      {"plain label", Label<LanguageTextKey>("Authored", key("play_btn")), "Play", "Играть"},
      {"rich-text label",
       Label<LanguageTextKeyText>("Authored", [](LanguageTextKeyText& c) { c.text_key = "quit_dialogue"; }),
       "Do you want to quit ?", "Выйти из игры?"},
      {"missing key", Label<LanguageTextKey>("Authored", key("no_such_key")), "Authored", "Authored"},
      {"explicit default",
       Label<LanguageTextKey>("Authored",
                              [](LanguageTextKey& c) {
                                // The key is missing, but the default is already set, so the
                                // authored text is not taken and "Fallback" shows in both
                                // languages.
                                c.text_key = "no_such_key";
                                c.defaultValue = "Fallback";
                              }),
       "Fallback", "Fallback"},
      {"alias", Label<LanguageText>("Authored", [](LanguageText& c) { c.alias = LanguageText::AliasNames::play_btn; }),
       "Play", "Играть"},
  };
  for (const auto& row : rows) EXPECT_EQ(Shown(row.label), row.english) << row.what;
  Languages::SetLanguage(L::Russian);
  for (const auto& row : rows) EXPECT_EQ(Shown(row.label), row.russian) << row.what;
  // Going back shows that nothing from the Russian pass sticks: the missing key still gives
  // "Authored", so the default was not overwritten by later refreshes.
  Languages::SetLanguage(L::English);
  for (const auto& row : rows) EXPECT_EQ(Shown(row.label), row.english) << row.what;
}

TEST_F(LocalizedLabelTest, ADisabledLabelDoesNotFollowAndRefreshesWhenEnabledAgain) {
  auto* label = Label<LanguageTextKey>("Authored", [](LanguageTextKey& c) { c.text_key = "play_btn"; });
  label->SetEnabled(false);
  Languages::SetLanguage(L::Russian);
  // Disabling took the label out of the event, so it keeps the English text although Russian is
  // now current.
  EXPECT_EQ(Shown(label), "Play");
  label->SetEnabled(true);
  // Enabling refreshes at once; no further language change is needed to catch up.
  EXPECT_EQ(Shown(label), "Играть");
  GameObject* object = label->GetGameObject();
  Engine::Object::DestroyImmediate(object);
  Languages::SetLanguage(L::English);  // a destroyed label has left the event
}

TEST_F(LocalizedLabelTest, AnAliasMissingFromTheTableShowsTheEmptyMark) {
  // Overwrites the table from SetUp with one that lacks play_btn. The second launch and Init are
  // needed because the first pair ran with the old table.
  WriteTable("english", ".json", JsonTable({{"other", "x"}}));
  Launch({"English"});
  InitLocalization::Init();
  // The setter is empty, so alias keeps its initial value play_btn. Unlike a LanguageTextKey, this
  // component has no default to fall back on, and the authored text is lost.
  auto* label = Label<LanguageText>("Authored", [](LanguageText&) {});
  EXPECT_EQ(Shown(label), "####");
}

}  // namespace
