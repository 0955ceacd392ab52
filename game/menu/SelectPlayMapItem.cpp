/*
 * Settles a map card once, in Awake, as coming soon or playable, depending on whether it has a
 * scene. A playable card finds its level's record, shows it and then listens to its two buttons.
 * Both buttons and Autoplay end in PlayMap, which hands the scene to the injected loader; a new
 * game first resets the record and saves it. The scene, and a record given through SetLevelData
 * that the card should display, must be set before the card wakes.
 */
#include "game/menu/SelectPlayMapItem.h"

#include "audio/game/ISceneLoaderService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/InjectionRegistry.h"
#include "engine/io/TextFormatter.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/LevelData.h"
#include "game/menu/LevelsData.h"

namespace Game::Scripts::Menu::SelectPlayMap {
namespace {

constexpr Engine::Color kComingSoonTint{0.5f, 0.5f, 0.5f, 1.0f};

// Lets a card leave out parts: an unset reference is skipped.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// The comma operator registers Construct for injection first, then takes the type builder's result
// as the value.
const bool SelectPlayMapItem::registered = (Engine::InjectionRegistry::Register(&SelectPlayMapItem::Construct),
                                            Engine::TypeBuilder<SelectPlayMapItem>("SelectPlayMapItem")
                                                .Base<Engine::Behaviour>()
                                                .Field("scene", &SelectPlayMapItem::scene)
                                                .Field("comingSoonObject", &SelectPlayMapItem::comingSoonObject)
                                                .Field("mapImage", &SelectPlayMapItem::mapImage)
                                                .Field("mapHeader", &SelectPlayMapItem::mapHeader)
                                                .Field("playButtonsObject", &SelectPlayMapItem::playButtonsObject)
                                                .Field("playGameButton", &SelectPlayMapItem::playGameButton)
                                                .Field("continueButton", &SelectPlayMapItem::continueButton)
                                                .Field("progressObject", &SelectPlayMapItem::progressObject)
                                                .Field("progressText", &SelectPlayMapItem::progressText)
                                                .Field("completedObject", &SelectPlayMapItem::completedObject)
                                                .Done());

void SelectPlayMapItem::Construct(std::shared_ptr<Infrastructure::ISceneLoaderService> sceneLoaderService) {
  _sceneLoaderService = std::move(sceneLoaderService);
}

void SelectPlayMapItem::Awake() {
  // The early return leaves the record unset and the buttons without listeners, and the ComingSoon
  // state makes CanAutoPlay false, so the panel passes this card over.
  if (scene == ORBEX::Scenes::None) {
    _state = PlayMapState::ComingSoon;
    SetActive(comingSoonObject, true);
    SetActive(mapHeader, false);
    SetActive(playButtonsObject, false);
    if (mapImage) mapImage->SetColor(kComingSoonTint);
    return;
  }
  _state = PlayMapState::Playable;
  // The player's record of the level, which the level reads its checkpoint from: a new game
  // forgets it.
  if (!_levelData) _levelData = &LevelsData::Current().GetLevelDataByScene(scene);
  SetActive(comingSoonObject, false);
  SetActive(playButtonsObject, true);
  SetActive(mapHeader, true);
  // Has to follow the lookup above, since without a record the card would show neither progress
  // nor completion.
  ShowRecord();
  if (playGameButton) playGameButton->OnClick().Add({this, &SelectPlayMapItem::PlayNewGameMap});
  if (continueButton) continueButton->OnClick().Add({this, &SelectPlayMapItem::PlayMap});
}

void SelectPlayMapItem::OnDestroy() {
  if (playGameButton) playGameButton->OnClick().RemoveTarget(this);
  if (continueButton) continueButton->OnClick().RemoveTarget(this);
}

// Checkpoint 0 is the level's start, where a new game begins too: only a climb past it is
// worth continuing. A completed level starts afresh.
void SelectPlayMapItem::ShowRecord() {
  // Completion wins over progress: a completed level at checkpoint 12 gets its mark but no
  // Continue. With no record both flags are false and all the parts below are hidden.
  const bool completed = _levelData && _levelData->CompleteLevel;
  const bool climbing = _levelData && !completed && _levelData->CheckpointData.ID > 0;
  if (continueButton) continueButton->GetGameObject()->SetActive(climbing);
  SetActive(progressObject, climbing);
  // For checkpoint 5 of 12 the text reads "41%", the fraction being dropped.
  if (climbing && progressText)
    progressText->SetText(Engine::TextFormatter::Format("{0}%", _levelData->CheckpointProgress()));
  SetActive(completedObject, completed);
}

void SelectPlayMapItem::PlayMap() {
  if (_sceneLoaderService) _sceneLoaderService->SwitchToScene(scene);
  else Engine::Log::Error("SelectPlayMapItem on '" + GetGameObject()->Name() + "': no scene loader was injected");
}

void SelectPlayMapItem::PlayNewGameMap() {
  if (_levelData) {
    // Reset and saved before the switch, so the level being loaded finds no old checkpoint. The
    // reset puts the ID back to -1 and clears completion but keeps the checkpoint count.
    _levelData->ResetLevelData();
    LevelsData::Current().Save();
  }
  PlayMap();
}

void SelectPlayMapItem::Autoplay() {
  // Takes the decision ShowRecord left in the button's active flag. A card without a Continue
  // button therefore gets a new game, which resets its record.
  if (continueButton && continueButton->GetGameObject()->ActiveSelf()) PlayMap();
  else PlayNewGameMap();
}

}  // namespace Game::Scripts::Menu::SelectPlayMap
