/*
 * Runs the label against real text tables in two languages and shows that its text changes on
 * Refresh alone, not when the component is added, its key is set or the language switches.
 */
#include "framework/game/Additional/LocalizationLabelText.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/InitLocalization.h"
#include "framework/core/LocalizationFixture.h"

using namespace ORBEX;
using Game::Scripts::Additional::LocalizationLabelText;
using L = Languages::Language;

namespace {

class LocalizationLabelTextTest : public ORBEX::Testing::LocalizationFixture {};

TEST_F(LocalizationLabelTextTest, ShowsTheTableOnlyWhenRefreshed) {
  // The settings and tables are written before Launch and Init, which need them in place.
  WriteSettings(R"("locale_text_format": "JsonSingleRoot")");
  WriteTable("english", ".json", JsonTable({{"play_btn", "Play"}}));
  WriteTable("russian", ".json", JsonTable({{"play_btn", "Играть"}}));
  Launch({"English"});
  Localization::InitLocalization::Init();
  Engine::GameObject* object = Engine::GameObject::Create("Label");
  auto* text = object->AddComponent<Engine::UI::Text>();
  text->SetText("Authored");
  auto* label = object->AddComponent<LocalizationLabelText>();
  label->key = "play_btn";
  EXPECT_EQ(text->GetText(), "Authored");
  // None is passed, yet the English text arrives: the current language decides, not the argument.
  label->Refresh(L::None);
  EXPECT_EQ(text->GetText(), "Play");
  Languages::SetLanguage(L::Russian);
  EXPECT_EQ(text->GetText(), "Play");  // it does not follow by itself
  label->Refresh(L::None);
  EXPECT_EQ(text->GetText(), "Играть");
  label->key = "missing";
  label->Refresh(L::None);
  EXPECT_EQ(text->GetText(), "####");
}

}  // namespace
