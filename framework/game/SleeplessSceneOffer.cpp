/*
 * Marks the offer for scene initialization and fills its set of scenes that keep the screen awake.
 */
#include "framework/game/SleeplessSceneOffer.h"

#include "framework/core/InitializeSceneOfferAttribute.h"
#include "framework/game/Scenes.h"

namespace ORBEX::SceneManagement {

const bool SleeplessSceneOffer::marked = InitializeSceneOfferAttribute::Mark<SleeplessSceneOffer>(
    "SleeplessSceneOffer");

// The set holds names, not members, so scenes are matched by their registered names.
SleeplessSceneOffer::SleeplessSceneOffer() {
  for (Scenes scene :
       {Scenes::MainMenu, Scenes::GameScene, Scenes::GameSceneEase, Scenes::GameSceneDynamic, Scenes::GameScenePortal})
    slepless_scenes.insert(SceneName(scene));
}

}  // namespace ORBEX::SceneManagement
