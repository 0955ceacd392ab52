#pragma once
// RateMeModule: asks the player to rate the game. The dialog's stars, rate button and close
// button report through their static events; the module turns the answer into a positive
// rating (which leads to the store review), a negative one or a close, and counts each in the
// preference store. The counts limit the dialog for good (one positive rating, two negative
// ones or three closes), 60 s of game time pass between two shows, and it needs the network;
// a caller may skip these checks.
//
// While a store review is pending, the dialog's input is ignored: a second tap would count
// the rating again and start another review.
#include <functional>
#include <string>

#include "audio/core/PlayingSound.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObjectTemplate.h"
#include "framework/core/SafeEvent.h"

namespace RateMePlugin {

class RateMeModule {
 public:
  enum class DialogState { Hide = 0, ShowWithScene = 1, ShowPrefabOnly = 2 };

  static constexpr const char* prefPositiveCountKey = "RateMeModule:positive";
  static constexpr const char* prefNegativeCountKey = "RateMeModule:negative";
  static constexpr const char* prefCloseCountKey = "RateMeModule:closed";
  static constexpr int blockDialogAfterNegativeReviewLimit = 2;
  static constexpr int blockDialogAfterCloseLimit = 3;
  static constexpr const char* resourcesFolderName = "RateMeModuleRes/";
  static constexpr const char* audioFileORBEXName = "orbex_rateme_dialogue";
  static constexpr float kAutoRateDelaySeconds = 1.0f;  // real time after a positive star

  static bool ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene);
  static void PlaySound(bool play);
  static bool SetDialogueState(DialogState state);
  static bool CanShow(float t);
  static bool IsValidEvaluation();
  static bool IsVisible();
  static bool IsOnline();
  static void LoadPrefab();
  static std::string GetLocalisedText(const std::string& localizedTextKey);
  static Engine::AudioClipPtr GetLocalisedAudio();
  static void SetInterval(float delay);
  static void SetIntervalNotScene(float delay);
  static void RateApplication();
  // A review launched from the dialog has not reported back yet.
  static bool IsReviewPending();

  static ORBEX::SafeEvent<void(bool positive)>& OnCloseDialogue();

  // The dialog's components report here.
  static void OnRateStarClicked(bool positive, float x);
  static void OnRateButtonClicked();
  static void OnDialogClosed();

  static int countOfCloseDialog();
  static int countOfNegativeReview();
  static int countOfPositiveReview();
  static DialogState dialogState();
  static bool positive();
  static void SetPositive(bool positive);  // the rate button that ignores the stars
  static Engine::GameObject* rate_me_panel();

 private:
  static void OnReviewCompleted();
};

}  // namespace RateMePlugin
