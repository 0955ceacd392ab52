/*
 * Ties each Scenes member to its scene name through one registered table, which serves lookups in
 * both directions.
 */
#include "framework/game/Scenes.h"

#include "engine/scene/EnumNames.h"
#include "framework/core/Utils.h"

namespace ORBEX {
namespace {

const bool names = Engine::EnumNames<Scenes>::Register({
    {Scenes::None, "None"},
    {Scenes::MainMenu, "MainMenu"},
    {Scenes::RateMeScene, "RateMeScene"},
    {Scenes::NewAdsDemo, "NewAdsDemo"},
    {Scenes::GameScene, "GameScene"},
    {Scenes::GameSceneEase, "GameSceneEase"},
    {Scenes::GameSceneDynamic, "GameSceneDynamic"},
    {Scenes::GameScenePortal, "GameScenePortal"},
    {Scenes::GameSceneRozudKrelo, "GameSceneRozudKrelo"},
});

}  // namespace

std::string SceneName(Scenes scene) { return Engine::EnumNames<Scenes>::Name(scene); }

// Walks the table and returns the first match, so "gamescene" gives GameScene. None is the answer
// for an unknown name as well as for "None"; callers cannot tell the two apart.
Scenes SceneFromName(const std::string& name) {
  // Only member names count (case ignored): a scene is never named by its number.
  for (const auto& [scene, memberName] : Engine::EnumNames<Scenes>::All())
    if (Utils::EqualsIgnoreCase(memberName, name)) return scene;
  return Scenes::None;
}

}  // namespace ORBEX
