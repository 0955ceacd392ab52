/*
 * Builds a whole level in its constructor, from the checkpoints up to the opened gameplay window,
 * so that a test can press buttons, kill the character and read what happened. The parts are made
 * first and then introduced to one another, because the states need the window switcher and the
 * switcher needs the states. Components are held as plain pointers, while the pause and ad-break
 * states live inside the rig itself.
 */
#pragma once
// For tests: a level built on the scene-placed flow, put together in code: numbered checkpoints
// (each with its gravity and pose), the checkpoint system and context, the window switcher
// with its five windows and their buttons, an initialised character, a follow camera that
// counts its resets, and the game-over, pause and ad-break states wired as the level's set-up
// wires them. The names of the windows the switcher opened are kept in order.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/SdkSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/ORBEXSettings.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/CheckpointsSystem.h"
#include "game/gameplay/FollowCameraBase.h"
#include "game/gameplay/GameOverState.h"
#include "game/gameplay/LevelContext.h"
#include "game/gameplay/PauseState.h"
#include "game/gameplay/TestCharacter.h"
#include "game/gameplay/TimeToBreakState.h"
#include "game/gameplay/Trigger.h"
#include "game/shell/Windows/FinishLevelWindow.h"
#include "game/shell/Windows/GameOverWindow.h"
#include "game/shell/Windows/GameplayWindow.h"
#include "game/shell/Windows/PauseWindow.h"
#include "game/shell/Windows/TimeToBreakWindow.h"
#include "game/shell/Windows/WindowsSystem.h"

namespace Game::Scripts::Level::Testing {

// Stands in for a real follow camera: a reset is counted and gives control back, with no movement
// of the camera.
class CountingFollowCamera final : public Cameras::FollowCameraBase {
 public:
  void ResetCamera() override {
    ++resets;
    SetIsCanControl(true);
  }
  int resets = 0;
};

// Gravity comes last and has a default, so a test can list just the id, position and yaw of an
// ordinary checkpoint.
struct CheckpointPlace {
  int id;
  Engine::Vector3 position;
  float yaw;  // degrees
  CheckpointSystem::Checkpoint::GravityType gravity = CheckpointSystem::Checkpoint::GravityType::Down;
};

// Keep a rig where it was built: the switcher's events hold its address, and the switcher is given
// pointers to the two states inside it. A copy or a move would leave those pointing at the old
// rig.
class LevelFlowRig {
 public:
  using GameOverWindow = Windows::Implementations::GameOverWindow;
  using GameplayWindow = Windows::Implementations::GameplayWindow;
  using PauseWindow = Windows::Implementations::PauseWindow;
  using FinishLevelWindow = Windows::Implementations::FinishLevelWindow;
  using TimeToBreakWindow = Windows::Implementations::TimeToBreakWindow;

  explicit LevelFlowRig(const std::vector<CheckpointPlace>& places) {
    Engine::GameObject* level = Engine::GameObject::Create("Level");
    checkpoints = level->AddComponent<CheckpointSystem::CheckpointsSystem>();
    context = level->AddComponent<LevelContext>();
    context->SetCheckpointSystem(checkpoints);
    std::vector<CheckpointSystem::Checkpoint*> made;
    for (const CheckpointPlace& place : places) {
      Engine::GameObject* object = Engine::GameObject::Create("Checkpoint" + std::to_string(place.id));
      object->GetTransform()->SetPosition(place.position);
      // The yaw is in degrees but the quaternion takes radians, so 90 becomes about 1.571, turned
      // about the y axis alone.
      object->GetTransform()->SetRotation(Engine::Quaternion(glm::radians(Engine::Vector3{0, place.yaw, 0})));
      auto* checkpoint = object->AddComponent<CheckpointSystem::Checkpoint>();
      // The checkpoint's own object supplies both the trigger and the pose, so the place's
      // position and yaw are what the checkpoint is given.
      checkpoint->SetUp(place.id, object->AddComponent<Components::Triggers::Trigger>(), object->GetTransform(),
                        nullptr, place.gravity);
      made.push_back(checkpoint);
    }
    // The list keeps the order of `places`; it is not sorted by id.
    checkpoints->SetCheckpoints(made);

    Engine::GameObject* ui = Engine::GameObject::Create("LevelUI");
    gameplay = Window<GameplayWindow>(ui, "Gameplay");
    gameOver = Window<GameOverWindow>(ui, "GameOver");
    // Buttons and texts are made as children of their window, so the window has to exist first.
    // Those that tests use are kept in members; the main menu buttons and the countdown text are
    // only handed over.
    resumeButton = ButtonUnder(gameOver, "Resume");
    skipButton = ButtonUnder(gameOver, "Skip");
    gameOver->SetUp(ButtonUnder(gameOver, "MainMenu"), resumeButton, skipButton);
    pause = Window<PauseWindow>(ui, "Pause");
    pauseResumeButton = ButtonUnder(pause, "Resume");
    pause->SetUp(ButtonUnder(pause, "MainMenu"), pauseResumeButton);
    finish = Window<FinishLevelWindow>(ui, "Finish");
    rewardText = TextUnder(finish, "Reward");
    adsRewardText = TextUnder(finish, "AdsReward");
    homeButton = ButtonUnder(finish, "Home");
    adsButton = ButtonUnder(finish, "AdsButton");
    finish->SetUp(rewardText, adsRewardText, homeButton, adsButton);
    timeToBreak = Window<TimeToBreakWindow>(ui, "TimeToBreak");
    timeToBreak->SetUp(TextUnder(timeToBreak, "Countdown"));
    // Made inactive, so its list is taken when it first wakes, with every window in it.
    Engine::GameObject* switcher = Engine::GameObject::Create("Switcher");
    switcher->SetActive(false);
    windows = switcher->AddComponent<Windows::WindowsSystem>();
    windows->SetWindows(gameplay, gameOver, pause, finish, timeToBreak);
    switcher->SetActive(true);
    context->SetWindowsSystem(windows);
    // Both lists hold readable names instead of type ids, so a test can compare them with plain
    // strings.
    windows->OnWindowOpened().Add([this](std::type_index id) { opened.push_back(NameOf(id)); });
    windows->OnWindowClosed().Add([this](std::type_index id) { closed.push_back(NameOf(id)); });

    character = AddTestCharacter(Engine::GameObject::Create("Character"), true);
    camera = Engine::GameObject::Create("Camera")->AddComponent<CountingFollowCamera>();
    gameOverState = Engine::GameObject::Create("LevelFlow")->AddComponent<GameOverState>();
    // The states are initialised before the switcher is handed pointers to them, and after the
    // character, camera and windows they work with have been made.
    gameOverState->Initialize(character, windows, checkpoints, camera, nullptr, nullptr);
    pauseState.Initialize(windows, camera);
    timeToBreakState.Initialize(windows, camera);
    windows->Initialize(gameOverState, &pauseState, checkpoints);
    // The ad-break state is handed over by a call of its own, apart from the game-over and pause
    // states.
    windows->InitializeTimeToBreak(&timeToBreakState);
    // Leaves the level as it is during play, with the gameplay window opened through the switcher
    // like any other.
    windows->OpenWindow<GameplayWindow>();
    // Drops the opening just made, so the list a test reads starts with the first window its own
    // actions open.
    opened.clear();
  }

  // Compares type ids with the five known windows. A type outside them falls back to the name the
  // compiler gives it, which differs between compilers.
  static std::string NameOf(std::type_index id) {
    if (id == typeid(GameplayWindow)) return "Gameplay";
    if (id == typeid(GameOverWindow)) return "GameOver";
    if (id == typeid(PauseWindow)) return "Pause";
    if (id == typeid(FinishLevelWindow)) return "Finish";
    if (id == typeid(TimeToBreakWindow)) return "TimeToBreak";
    return id.name();
  }
  // The windows shown, in registration order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    // The order of this array fixes the order of the result, whatever order the windows were
    // opened in.
    const Engine::Component* all[] = {gameplay, gameOver, pause, finish, timeToBreak};
    for (const Engine::Component* window : all)
      if (window->GetGameObject()->ActiveSelf()) shown.push_back(window->GetGameObject()->Name());
    return shown;
  }
  // Rewarded and interstitial ads that load within a second and play for one.
  static void ConfigureAds() {
    // These are shared settings, not members of the rig, so the function can be called before a
    // rig is built, and the values stay changed after the rig is gone.
    auto& ads = Engine::Sdk::SdkSettings::Current().ads;
    ads.initLatency = 0.5f;
    ads.loadLatency = 1.0f;
    ads.showLength = 1.0f;
    ads.pauseGameWhileFullscreen = false;
    ORBEX::ORBEXSettings::settings().interstitial_ad_startup_delay = false;
  }

  CheckpointSystem::CheckpointsSystem* checkpoints = nullptr;
  LevelContext* context = nullptr;
  Windows::WindowsSystem* windows = nullptr;
  GameplayWindow* gameplay = nullptr;
  GameOverWindow* gameOver = nullptr;
  PauseWindow* pause = nullptr;
  FinishLevelWindow* finish = nullptr;
  TimeToBreakWindow* timeToBreak = nullptr;
  Engine::UI::Button* resumeButton = nullptr;
  Engine::UI::Button* skipButton = nullptr;
  Engine::UI::Button* pauseResumeButton = nullptr;
  Engine::UI::Button* homeButton = nullptr;
  Engine::UI::Button* adsButton = nullptr;
  Engine::UI::Text* rewardText = nullptr;
  Engine::UI::Text* adsRewardText = nullptr;
  Character* character = nullptr;
  CountingFollowCamera* camera = nullptr;
  GameOverState* gameOverState = nullptr;
  // Held by value and passed on by address, so they last as long as the rig does.
  PauseState pauseState;
  TimeToBreakState timeToBreakState;
  std::vector<std::string> opened;
  std::vector<std::string> closed;

 private:
  template <typename W>
  static W* Window(Engine::GameObject* ui, const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->GetTransform()->SetParent(ui->GetTransform());
    // Switched off before the component is added, so the window does not count as shown until the
    // switcher opens it.
    object->SetActive(false);
    return object->AddComponent<W>();
  }
  // Takes the window as a plain component, so one helper serves all the window types. The name is
  // only a label; the window gets the button through its SetUp.
  static Engine::UI::Button* ButtonUnder(Engine::Component* window, const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->GetTransform()->SetParent(window->GetTransform());
    return object->AddComponent<Engine::UI::Button>();
  }
  static Engine::UI::Text* TextUnder(Engine::Component* window, const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->GetTransform()->SetParent(window->GetTransform());
    return object->AddComponent<Engine::UI::Text>();
  }
};

}  // namespace Game::Scripts::Level::Testing
