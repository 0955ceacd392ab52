#pragma once
// LevelPanelsFixture: the shipped level windows made by the window factory over a level scene,
// on the virtual clock, with a recording character registry a window can be handed
// (Inject). Test code only.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "game/gameplay/ICharacterService.h"
#include "game/shell/UiFactoryFixture.h"

namespace Game::Scripts::Infrastructure::WindowTests {

class RecordingCharacters final : public ICharacterService {
 public:
  std::vector<Engine::Vector3> respawns;
  Engine::Vector3 lastSpawn{1, 2, 3};

  Level::Character* Character() override { return nullptr; }
  Engine::Vector3 LastSpawnPos() override { return lastSpawn; }
  void SetLastSpawnPos(Engine::Vector3 position) override { lastSpawn = position; }
  Engine::Task<Level::Character*> WaitForCharacter(Engine::CancellationToken) override { co_return nullptr; }
  void Register(Level::Character*, Engine::Vector3, Engine::Quaternion) override {}
  void RespawnOnPoint(Engine::Vector3 point) override { respawns.push_back(point); }
};

class LevelPanelsFixture : public UiFactoryFixture {
 public:
  void TearDown() override { Engine::Time::SetTimeScale(1); }

  // Hands the window (or any component with a container-taking Construct) the test's services.
  template <typename W>
  W* Inject(W* window) {
    if (window) window->Construct(services);
    return window;
  }
  void Run(float seconds) { world.runtime().RunFor(seconds); }

  std::shared_ptr<RecordingCharacters> characters = std::make_shared<RecordingCharacters>();
  Engine::DiContainer services;

  LevelPanelsFixture() { services.Bind<ICharacterService, RecordingCharacters>().FromInstance(characters); }
};

}  // namespace Game::Scripts::Infrastructure::WindowTests
