/*
 * Holds the rate dialog's state in one process-wide struct and moves the dialog between hidden and
 * shown. ShowDialogue applies the checks and passes on to SetDialogueState; the input handlers
 * then count the answer and finish in OnReviewCompleted, which hides the dialog and tells the
 * listeners. A positive rating first goes through the store review, and reviewPending holds back
 * further input until that ends. Texts and voice clips are looked up in the shared localization
 * first and in the module's own resources after that.
 */
#include "framework/rateme/RateMeModule.h"

#include <sstream>

#include "audio/core/AudioControllerBase.h"
#include "audio/core/AudioHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/Languages.h"
#include "framework/core/LocalizationManager.h"
#include "framework/core/LocalizationStorage.h"
#include "framework/core/LocalizationText.h"
#include "framework/core/NextFrameCall.h"
#include "framework/logic/InAppReview.h"

namespace RateMePlugin {
namespace {

struct State {
  int countOfCloseDialog = 0;
  int countOfNegativeReview = 0;
  int countOfPositiveReview = 0;
  float dialogInterval = 60;
  // Holds the game time that must be passed before the next show, not the time of the last one: a
  // dialog hidden at 100 s with an interval of 60 stores 160.
  float lastDialogTime = 0;
  RateMeModule::DialogState dialogState = RateMeModule::DialogState::Hide;
  ORBEX::Audio::PlayingSound activeSound;
  Engine::RoutineHandle delayToAutoReciew;
  bool positive = false;
  bool reviewPending = false;
  Engine::Ref<Engine::GameObject> rate_me_panel;
  ORBEX::SafeEvent<void(bool)> onCloseDialogue;
  bool loaded = false;
};

// The counts are read from the preferences on first use. A reset puts loaded back to false, so the
// next call reads them again.
State& S() {
  static State state;
  if (!state.loaded) {
    state.loaded = true;
    state.countOfCloseDialog = Engine::PlayerPrefs::GetInt(RateMeModule::prefCloseCountKey, 0);
    state.countOfNegativeReview = Engine::PlayerPrefs::GetInt(RateMeModule::prefNegativeCountKey, 0);
    state.countOfPositiveReview = Engine::PlayerPrefs::GetInt(RateMeModule::prefPositiveCountKey, 0);
  }
  return state;
}

// Each run starts from the stored counts again.
const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { S() = State{}; });
  return true;
}();

// Takes the count by reference so that the value in memory and the stored one change together.
void Count(int& count, const char* key) {
  ++count;
  Engine::PlayerPrefs::SetInt(key, count);
  ORBEX::NextFrameCall::SavePrefs();
}

// Clears the handle as well, so a repeated call finds nothing to stop.
void StopAutoRate() {
  if (S().delayToAutoReciew) ORBEX::DelayedCallHandler::StopDelayedCall(S().delayToAutoReciew);
  S().delayToAutoReciew = {};
}

}  // namespace

// The result says whether the dialog is now shown: hiding returns false too, and then the other
// two arguments play no part.
bool RateMeModule::ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
  if (!show) return SetDialogueState(DialogState::Hide);
  if (!ignoreInternalDelay && !CanShow(static_cast<float>(Engine::Time::GameTime()))) return false;
  return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

// Stops the previous voice line before anything else, so two never overlap; without a clip the
// dialog stays silent.
void RateMeModule::PlaySound(bool play) {
  S().activeSound.Stop();
  S().activeSound = {};
  if (!play) return;
  if (const auto clip = GetLocalisedAudio())
    S().activeSound = ORBEX::Audio::AudioControllerBase::Play(std::vector<Engine::AudioClipPtr>{clip}).Group(1).Start();
}

bool RateMeModule::SetDialogueState(DialogState state) {
  if (!Engine::Application::IsMobilePlatform() && !ORBEX::Utility::EditorBridge::isEditor()) return false;
  State& s = S();
  if (state != DialogState::Hide) {
    // A new show starts with no choice made. A positive star left from the last show would turn a
    // plain close into a rating.
    s.positive = false;
    if (state == DialogState::ShowPrefabOnly) {
      LoadPrefab();
      // Without a panel the state stays as it was, so IsVisible does not report a dialog that
      // never appeared.
      if (!s.rate_me_panel) return false;
      s.rate_me_panel->SetActive(true);
    }
    s.dialogState = state;
    return true;
  }
  // Only a visible dialog restarts the wait; hiding one that is already hidden must not push the
  // next show further away.
  if (IsVisible()) s.lastDialogTime = static_cast<float>(Engine::Time::GameTime()) + s.dialogInterval;
  PlaySound(false);
  // Needs the old state, so it comes before dialogState is overwritten. Only the prefab variant
  // has a panel to switch off here.
  if (s.dialogState == DialogState::ShowPrefabOnly && s.rate_me_panel) s.rate_me_panel->SetActive(false);
  s.dialogState = DialogState::Hide;
  return false;
}

bool RateMeModule::CanShow(float t) { return IsOnline() && t > S().lastDialogTime && IsValidEvaluation(); }

// The limits are checked separately and do not add up: one negative rating and two closes still
// allow a show, since 1 < 2 and 2 < 3.
bool RateMeModule::IsValidEvaluation() {
  return S().countOfPositiveReview <= 0 && S().countOfNegativeReview < blockDialogAfterNegativeReviewLimit &&
         S().countOfCloseDialog < blockDialogAfterCloseLimit;
}

bool RateMeModule::IsVisible() { return S().dialogState != DialogState::Hide; }

bool RateMeModule::IsOnline() {
  return Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable;
}

void RateMeModule::LoadPrefab() {
  if (S().rate_me_panel) return;
  const auto prefab = Engine::Resources::Load<Engine::GameObjectTemplate>(std::string(resourcesFolderName) +
                                                                          "RateMeCanvas");
  if (!prefab) {
    Engine::Log::Error("RateMeCanvas prefab not found in Resources/RateMeModuleRes/ directory.");
    return;
  }
  Engine::GameObject* panel = Engine::Instantiate(*prefab);
  if (!panel) return;
  // Kept inactive until SetDialogueState shows it, so loading alone puts nothing on the screen.
  panel->SetActive(false);
  if (ORBEX::Utility::EditorBridge::isPlaying()) Engine::Object::DontDestroyOnLoad(panel);
  S().rate_me_panel = panel;
}

// Tries the localization table by key, then the text resource by language name, then its English
// line. An empty string is the last resort.
std::string RateMeModule::GetLocalisedText(const std::string& key) {
  if (const auto table = ORBEX::LocalizationManager::localization_text(); table && !key.empty())
    for (const auto& entry : table->data)
      if (entry.key == key) return entry.text;
  const auto asset = Engine::Resources::Load<Engine::TextAsset>(std::string(resourcesFolderName) + "RateMeText");
  if (!asset) {
    Engine::Log::Error("RateMeText not found in Resources/RateMeModuleRes/ directory.");
    return "";
  }
  // Takes the first line that starts with the name and skips one separator: for "English Rate us!"
  // the name has 7 characters, so the text starts at index 8. A line with nothing after the name
  // counts as found, with empty text.
  const auto lineFor = [&](const std::string& name, std::string& out) {
    std::istringstream lines(asset->Text());
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(name, 0) == 0) {
        out = line.size() > name.size() + 1 ? line.substr(name.size() + 1) : std::string();
        return true;
      }
    return false;
  };
  std::string name = ORBEX::Languages::GetLanguageName();
  std::string text;
  if (lineFor(name, text)) return text;
  if (name != "English") {
    name = "English";
    if (lineFor(name, text)) return text;
  }
  Engine::Log::Error("RateMeText have no text for " + name + " language.");
  return "";
}

// The shared storage comes first, by language and then without one; after it the module's own clip
// for the language, then the English one. The result can still be null, which PlaySound accepts.
Engine::AudioClipPtr RateMeModule::GetLocalisedAudio() {
  Engine::AudioClipPtr clip;
  if (const auto storage = ORBEX::LocalizationManager::storage())
    if (storage->TryGetSoundLang(audioFileORBEXName, clip) || storage->TryGetSoundNonLang(audioFileORBEXName, clip))
      return clip;
  const std::string name = ORBEX::Languages::GetLanguageName();
  clip = Engine::Resources::Load<Engine::AudioClip>(std::string(resourcesFolderName) + "rateme_" + name);
  if (clip) return clip;
  Engine::Log::Error("Sound rateme_" + name + " not found in Resources/RateMeModuleRes/ directory.");
  return Engine::Resources::Load<Engine::AudioClip>(std::string(resourcesFolderName) + "rateme_English");
}

// Takes effect at the next hide; a wait that is already running keeps its end time.
void RateMeModule::SetInterval(float delay) { S().dialogInterval = delay; }
void RateMeModule::SetIntervalNotScene(float delay) { S().dialogInterval = delay; }
void RateMeModule::RateApplication() { ORBEX::Services::InAppReview::Launch(); }
bool RateMeModule::IsReviewPending() { return S().reviewPending; }

ORBEX::SafeEvent<void(bool)>& RateMeModule::OnCloseDialogue() { return S().onCloseDialogue; }

// Each accepted tap replaces the choice and cancels the running delay. A negative star after a
// positive one therefore stops the automatic rating, and the player has to press a button.
void RateMeModule::OnRateStarClicked(bool positive, float) {
  if (S().reviewPending) return;
  S().positive = positive;
  StopAutoRate();
  if (positive)
    S().delayToAutoReciew = ORBEX::DelayedCallHandler::Invoke(
        &S(), [] { OnRateButtonClicked(); }, kAutoRateDelaySeconds, true);
}

void RateMeModule::OnRateButtonClicked() {
  if (S().reviewPending) return;
  StopAutoRate();
  State& s = S();
  if (s.positive) {
    Count(s.countOfPositiveReview, prefPositiveCountKey);
    // Set before the launch, because OnReviewCompleted clears it: a callback arriving during
    // Launch would otherwise leave the flag set for good.
    s.reviewPending = true;
    // If the launch fails no callback is awaited, so the dialog is completed here instead of
    // staying open and deaf to input.
    if (!ORBEX::Services::InAppReview::Launch([] { OnReviewCompleted(); })) OnReviewCompleted();
    return;
  }
  Count(s.countOfNegativeReview, prefNegativeCountKey);
  OnReviewCompleted();
}

void RateMeModule::OnDialogClosed() {
  if (S().reviewPending) return;
  // Closing after a positive star counts as the rating itself; after a negative star or none it
  // counts as a close.
  if (S().positive) return OnRateButtonClicked();
  Count(S().countOfCloseDialog, prefCloseCountKey);
  OnReviewCompleted();
}

// The flag is cleared and the dialog hidden before the event fires, so listeners already see it
// closed.
void RateMeModule::OnReviewCompleted() {
  S().reviewPending = false;
  SetDialogueState(DialogState::Hide);
  S().onCloseDialogue.Invoke(S().positive);
}

int RateMeModule::countOfCloseDialog() { return S().countOfCloseDialog; }
int RateMeModule::countOfNegativeReview() { return S().countOfNegativeReview; }
int RateMeModule::countOfPositiveReview() { return S().countOfPositiveReview; }
RateMeModule::DialogState RateMeModule::dialogState() { return S().dialogState; }
bool RateMeModule::positive() { return S().positive; }
// Changes the choice without starting the automatic rating; the next OnRateButtonClicked then
// takes the matching path.
void RateMeModule::SetPositive(bool positive) { S().positive = positive; }
Engine::GameObject* RateMeModule::rate_me_panel() { return S().rate_me_panel.Get(); }

}  // namespace RateMePlugin
