/*
 * Runs the bundle UI components inside the fixture's runtime, with the store off after Launch and
 * on after LaunchStore. A test writes its archives first, launches, adds components to new objects
 * and steps the runtime until the awaited state is there, then reads back texts, images and
 * preferences. The language tests share a second fixture that also starts the bundle storage, so
 * their components follow real language changes.
 */
#include "audio/bundles/BundleLoadingProgress.h"

#include <gtest/gtest.h>

#include "audio/bundles/BundleStoreFixture.h"
#include "audio/bundles/ImageFromBundle.h"
#include "audio/bundles/LanguageBundleProgress.h"
#include "audio/bundles/LocalizationBundles.h"
#include "audio/bundles/LocalizationBundlesStorage.h"
#include "audio/bundles/MainManifest.h"
#include "audio/bundles/UpdateAssetBundlesButton.h"
#include "engine/core/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/HiddenMenuExtension.h"
#include "framework/core/LocalizationManager.h"

namespace ORBEX::AssetBundles {
namespace {

using L = Languages::Language;
using Testing::BundleStoreFixture;

TEST(BundleLoadingProgressText, IsAWholeTruncatedPercentageAndASpaceWhenDone) {
  // clang-format off
  const struct { float value; const char* text; } cases[] = {
    {0.0f, "0%"}, {0.004f, "0%"}, {0.5f, "50%"}, {0.999f, "99%"}, {1.0f, " "},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(BundleLoadingProgress::PercentText(c.value), c.text) << c.value;
}

class BundleComponentsTest : public BundleStoreFixture {
 protected:
  // Awake has already run when this returns, so a test can check at once whether the component
  // asked to be destroyed. Fields set afterwards come too late for Awake and Init.
  template <typename T>
  T* Make() {
    auto* go = Engine::GameObject::Create("Bundle UI");
    return go->AddComponent<T>();
  }
};

// Checks the request and not the removal: no frame is stepped after the components are made, so
// their pointers can still be read here.
TEST_F(BundleComponentsTest, WithTheStoreOffTheComponentsRemoveThemselves) {
  Launch();
  auto* progress = Make<BundleLoadingProgress>();
  auto* button = Make<UpdateAssetBundlesButton>();
  auto* languageProgress = Make<LanguageBundleProgress>();
  auto* image = Make<ImageFromBundle>();
  EXPECT_TRUE(progress->IsDestroyRequested());
  EXPECT_TRUE(button->IsDestroyRequested());
  EXPECT_TRUE(languageProgress->IsDestroyRequested());
  EXPECT_TRUE(image->IsDestroyRequested());
}

TEST_F(BundleComponentsTest, TheBarFollowsTheBundleAndReportsDoneTheNextFrame) {
  WriteData("streaming/AndroidBundles/english.locale", Archive({"voice"}));
  LaunchStore();
  // The launch has just put the loopback server's address here. Clearing it must come after the
  // launch, and leaves the archive written to the streaming folder as the bundle's source.
  ORBEXSettings::settings().global_bundle_storage_path.clear();
  auto* progress = Make<BundleLoadingProgress>();
  auto* textObject = Engine::GameObject::Create("Percent");
  auto* text = textObject->AddComponent<Engine::UI::Text>();
  // Setting the text after Init is fine, because Init reads only the bundle index and Update looks
  // the text up each time the value changes. The progress image stays unset, which Update allows.
  progress->percent = text;
  ASSERT_FALSE(progress->IsDestroyRequested());
  auto bundle = BundlesManager::GetBundle(BundlesManager::localizedBundle);
  bundle->LoadAsync();
  ASSERT_TRUE(StepUntil([&] { return bundle->isLoaded(); }));
  // The bundle may become loaded after the bar's Update of that frame, so one more step makes sure
  // that Update has seen the value 1.
  runtime->Step();
  EXPECT_EQ(text->GetText(), " ");
}

// The hidden menu's line of buttons gets "Update bundles"; with the store off a click finds no
// manifest and reloads nothing.
TEST_F(BundleComponentsTest, TheHiddenMenuLineGetsAnUpdateBundlesButton) {
  Launch();
  auto* lines = Engine::GameObject::Create("Lines");
  Engine::UI::RectTransform::Ensure(lines);
  // A lower bound, since other code can register buttons for the same line; the loop below
  // therefore picks the button by its label and not by its position.
  EXPECT_GE(HiddenMenuExtensions::CallGUILine(lines->GetTransform()), 1);
  Engine::UI::Button* update = nullptr;
  for (auto* button : lines->GetComponentsInChildren<Engine::UI::Button>()) {
    auto* label = button->GetGameObject()->GetComponentInChildren<Engine::UI::Text>();
    if (label && label->GetText() == "Update bundles") update = button;
  }
  ASSERT_TRUE(update) << "no Update bundles button on the line";
  update->OnClick().Invoke();
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
}

// Only the first click refreshes: it forces a new manifest download, which moves the
// manifest's cache counter; later clicks leave the counter where it is.
TEST_F(BundleComponentsTest, TheUpdateButtonRefreshesTheManifestOnTheFirstClickOnly) {
  LaunchStore("", {}, R"("manifest_state": 6)");  // the server has no manifest: it is not found
  auto* button = Make<UpdateAssetBundlesButton>();
  ASSERT_TRUE(button->valid);
  Engine::UI::PointerEventData click;
  for (int clicks = 1; clicks <= 3; ++clicks) {
    button->OnPointerClick(click);
    ASSERT_TRUE(StepUntil([] { return MainManifest::GetState() == MainManifest::State::NotFound; }));
    // The value must still be 1 after clicks two and three, as another forced download would have
    // moved it on.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(MainManifest::lastManifestCachePref), 1) << "after click " << clicks;
    EXPECT_FALSE(button->valid);
  }
}

// The bundle storage reads the language bundles from the streaming folder; each carries two
// sounds and a picture of its own size, so a test can tell whose picture an image shows.
class LanguageBundleUITest : public BundleComponentsTest {
 protected:
  // Both languages store their picture under the same name, "voice_icon", so one sprite name finds
  // a different picture in each archive and only the width, 4 or 6, tells them apart.
  static std::string LanguageArchive(const std::string& voice, int pictureWidth) {
    Engine::Texture2D picture(pictureWidth, 2);
    const auto png = picture.EncodeToPNG();
    return Engine::AssetBundleWriter()
        .Add(voice, Engine::AssetKind::AudioClip, Engine::Testing::TestWav())
        .Add("voice_icon", Engine::AssetKind::Image, std::string(png.begin(), png.end()))
        .Write();
  }
  // The order matters: the archives exist before the launch, and the storage path is cleared
  // before the storage is initialised. The result is null when the storage in use is of another
  // kind, which is why the tests assert on it before anything else.
  std::shared_ptr<LocalizationBundles> StartStorage() {
    WriteData("streaming/AndroidBundles/english.locale", LanguageArchive("voice_en", 4));
    WriteData("streaming/AndroidBundles/russian.locale", LanguageArchive("voice_ru", 6));
    WriteData("streaming/AndroidBundles/nonlanguage.locale", Archive({"chime"}));
    LaunchStore();
    ORBEXSettings::settings().global_bundle_storage_path.clear();
    LocalizationBundlesStorage::Init();
    return std::dynamic_pointer_cast<LocalizationBundles>(Localization::LocalizationManager::storage());
  }
  // Waits for the reads in flight to end as well, so that none is left to finish between the
  // checks that follow.
  bool Ready(const std::shared_ptr<LocalizationBundles>& storage) {
    return StepUntil([&] { return storage->IsLanguageReady() && storage->readsInFlight() == 0; });
  }
  // Flags differ by name alone, as each is a blank 2 by 2 picture. That width also keeps a flag
  // used as a placeholder apart from the archive pictures, which are 4 and 6 wide.
  static std::shared_ptr<Engine::Sprite> Flag(const char* language) {
    auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2), {0, 0, 2, 2});
    sprite->SetName(language);
    return sprite;
  }
};

// The button greys and shows the new language's flag filling while its bundle loads, and turns
// white with the progress image hidden the frame after the download reaches the end.
TEST_F(LanguageBundleUITest, TheLanguageButtonShowsTheDownloadOfTheChosenLanguage) {
  auto storage = StartStorage();
  ASSERT_TRUE(storage);
  ASSERT_TRUE(Ready(storage));
  auto* go = Engine::GameObject::Create("LangButton");
  auto* buttonImage = go->AddComponent<Engine::UI::Image>();
  auto* langButton = go->AddComponent<Localization::LangButton>();
  langButton->lang_array = {Flag("English"), Flag("Russian")};
  // The flags were assigned after the component was added, so the icons are parsed by hand here.
  langButton->ParseIcons();
  auto* fill = Engine::GameObject::Create("Progress")->AddComponent<Engine::UI::Image>();
  fill->GetGameObject()->GetTransform()->SetParent(go->GetTransform());
  auto* percent = Engine::GameObject::Create("Percent")->AddComponent<Engine::UI::Text>();
  percent->GetGameObject()->GetTransform()->SetParent(go->GetTransform());
  // Added last, because it picks its image and text from the children as it is created; the checks
  // right below run without a frame in between.
  auto* shown = go->AddComponent<LanguageBundleProgress>();
  ASSERT_FALSE(shown->IsDestroyRequested());
  EXPECT_EQ(shown->progress.Get(), fill) << "the first image among the children";
  EXPECT_EQ(shown->percent.Get(), percent) << "the first text among the children";
  EXPECT_FALSE(fill->Enabled()) << "hidden until a language is chosen";
  runtime->Step();  // starts, so it hears the storage

  // The tint, the shown image and the flag are all checked without a step, so they have to change
  // within this call.
  Localization::LocalizationManager::SetLanguage(L::Russian);
  EXPECT_EQ(buttonImage->GetColor(), LanguageBundleProgress::waitingTint);
  EXPECT_TRUE(fill->Enabled());
  EXPECT_EQ(fill->GetSprite(), langButton->GetLangSprite(L::Russian));
  ASSERT_TRUE(StepUntil([&] { return percent->GetText() == " "; })) << "the frame the bar reads 1";
  EXPECT_EQ(fill->FillAmount(), 1.0f);
  EXPECT_TRUE(fill->Enabled()) << "done runs on the next frame";
  runtime->Step();
  EXPECT_EQ(buttonImage->GetColor(), Engine::Color::White());
  EXPECT_FALSE(fill->Enabled());
  EXPECT_FALSE(fill->GetSprite());

  // Immediate, so that the button is gone before the next language change with no frame in
  // between; a subscription left behind would then call into a destroyed component.
  Engine::Object::DestroyImmediate(go);
  EXPECT_NO_THROW(Localization::LocalizationManager::SetLanguage(L::English)) << "a gone button hears nothing";
}

// The picture follows the language: the loaded language's sprite replaces the image's, and
// nothing changes while the bundle holds no such sprite or the component is disabled.
TEST_F(LanguageBundleUITest, TheImageTakesItsSpriteFromTheLanguageBundle) {
  auto storage = StartStorage();
  ASSERT_TRUE(storage);
  auto* image = Engine::GameObject::Create("Picture")->AddComponent<Engine::UI::Image>();
  const auto placeholder = Flag("Placeholder");
  image->SetSprite(placeholder);
  auto* fromBundle = image->GetGameObject()->AddComponent<ImageFromBundle>();
  // Set after the component was added, so the name is first of use when the language bundle
  // arrives.
  fromBundle->sprite_name = "voice_icon";
  EXPECT_EQ(image->GetSprite(), placeholder) << "no bundle held yet";
  ASSERT_TRUE(Ready(storage));
  ASSERT_TRUE(image->GetSprite());
  EXPECT_EQ(image->GetSprite()->TextureRect().width, 4) << "the English picture";

  Localization::LocalizationManager::SetLanguage(L::Russian);
  ASSERT_TRUE(Ready(storage));
  EXPECT_EQ(image->GetSprite()->TextureRect().width, 6) << "the Russian picture";

  fromBundle->SetEnabled(false);
  // The English bundle does load here, so the width staying at 6 shows that the component ignored
  // it, not that there was nothing to hear.
  Localization::LocalizationManager::SetLanguage(L::English);
  ASSERT_TRUE(Ready(storage));
  EXPECT_EQ(image->GetSprite()->TextureRect().width, 6) << "a disabled component no longer follows";
  // The width is back at 4 with no step, so the refresh happens inside the enabling call.
  fromBundle->SetEnabled(true);
  EXPECT_EQ(image->GetSprite()->TextureRect().width, 4) << "enabling refreshes";

  fromBundle->sprite_name = "no_such_picture";
  // Called directly to look up the new name at once, without another language change.
  fromBundle->Refresh(L::English);
  EXPECT_EQ(image->GetSprite()->TextureRect().width, 4) << "a missing sprite leaves the image as it is";
}

}  // namespace
}  // namespace ORBEX::AssetBundles
