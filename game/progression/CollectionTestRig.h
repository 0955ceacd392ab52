#pragma once
// CollectionTestRig: the collection services over a brainrot database of three ids, the real
// progress store (the preference "Progress") and a signal bus that records the inventory
// signals. Reading the record back from the preference file shows what a process killed at
// that moment would find on its next start.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/SignalBus.h"
#include "engine/io/Json.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/gameplay/IInputService.h"
#include "game/progression/BrainrotDatabase.h"
#include "game/progression/InventoryService.h"
#include "game/progression/LevelService.h"
#include "game/progression/UpdateInventorySignal.h"
#include "game/shell/FactoryContainer.h"
#include "game/shell/ProgressService.h"
#include "game/shell/SaveLoadService.h"

namespace Game::Scripts::Infrastructure::CollectionTests {

class StaticDataOf final : public IStaticDataService {
 public:
  explicit StaticDataOf(const std::vector<std::string>& ids) : _data(std::make_shared<DataProvider>()) {
    _data->BrainrotDatabase = std::make_shared<BrainrotDatabase>();
    for (const std::string& id : ids) {
      auto config = std::make_shared<Configs::BrainrotsConfig>();
      config->Id = id;
      _data->BrainrotDatabase->BrainrotsConfigs.push_back(config);
    }
  }
  std::shared_ptr<ConfigsProvider> Configs() const override { return nullptr; }
  std::shared_ptr<DataProvider> Data() const override { return _data; }
  Engine::Task<> LoadAll() override { co_return; }

 private:
  std::shared_ptr<DataProvider> _data;
};

// Presses that a test raises by hand, as the input service's tick would.
class ScriptedInput final : public IInputService {
 public:
  void AddOnButtonPressed(ButtonHandler handler) override { _pressed.Add(std::move(handler)); }
  void RemoveOnButtonPressed(const ButtonHandler& handler) override { _pressed.Remove(handler); }
  Engine::Vector2 GetAxis(const std::string&) override { return {0, 0}; }
  bool GetButton(const std::string&) override { return false; }
  bool GetButtonDown(const std::string&) override { return false; }
  void Press(const std::string& id) { _pressed.Invoke(id); }

 private:
  Engine::Event<const std::string&> _pressed;
};

struct CollectionRig {
  std::shared_ptr<ProgressService> progress = std::make_shared<ProgressService>();
  std::shared_ptr<SaveLoadService> saves =
      std::make_shared<SaveLoadService>(std::make_shared<Factories::FactoryContainer>(), progress);
  std::shared_ptr<StaticDataOf> staticData = std::make_shared<StaticDataOf>(
      std::vector<std::string>{"Bonko", "Capuccio", "Frigolino"});
  std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
  std::shared_ptr<Engine::SignalBus> bus = std::make_shared<Engine::SignalBus>();
  std::vector<std::string> signals;  // "id old->new"

  CollectionRig() {
    auto record = std::make_shared<PlayerProgress>();
    record->InitializeFields();
    progress->SetProgress(record);
    bus->DeclareSignal<Signals::UpdateInventorySignal>();
    bus->Subscribe<Signals::UpdateInventorySignal>([this](const Signals::UpdateInventorySignal& s) {
      signals.push_back(s.ItemId + " " + std::to_string(s.OldValue) + "->" + std::to_string(s.NewValue));
    });
  }

  std::shared_ptr<InventoryService> MakeInventory(std::shared_ptr<Factories::IUiFactory> uiFactory = nullptr) {
    auto inventory = std::make_shared<InventoryService>(progress, staticData, saves, input, uiFactory, bus);
    inventory->Initialize();
    return inventory;
  }
  std::shared_ptr<LevelService> MakeLevels() { return std::make_shared<LevelService>(progress, staticData, saves); }

  // The record as the preference file holds it now; a new one when nothing is on disk.
  static PlayerProgress OnDisk() {
    PlayerProgress stored;
    stored.InitializeFields();
    std::ifstream in(Engine::PlayerPrefs::FilePath());
    if (!in) return stored;
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (!file.is_object() || !file.contains("string") || !file["string"].contains("Progress")) return stored;
    std::string error;
    EXPECT_TRUE(
        Engine::Json::TryRead(file["string"]["Progress"].get<std::string>(), stored, Engine::JsonForm::Game, error))
        << error;
    stored.InitializeFields();
    return stored;
  }
  // The record read from disk is kept while its maps are searched: they live inside it.
  static int CountOnDisk(const std::string& id) {
    const auto stored = OnDisk();
    const auto& inventory = stored.InventoryData->Inventory;
    auto found = inventory.find(id);
    return found == inventory.end() ? 0 : found->second;
  }
  static int LevelOnDisk(const std::string& id) {
    const auto stored = OnDisk();
    const auto& levels = stored.LevelUpData->Levels;
    auto found = levels.find(id);
    return found == levels.end() ? -1 : found->second;
  }
};

}  // namespace Game::Scripts::Infrastructure::CollectionTests
