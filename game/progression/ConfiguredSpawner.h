#pragma once
// ConfiguredSpawner: what the level's spawners share. Given the asset provider and a
// configuration (its Id and the path of its template, Prefab), a spawner makes a copy of the
// template and hands the copy its configuration (TMade::Initialize). A spawner missing either,
// and a template that cannot be made, is logged with the spawner's name and makes nothing.
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/task/Task.h"
#include "game/shell/IAssetProvider.h"

namespace Game::Scripts {

template <typename TMade, typename TConfig>
class ConfiguredSpawner : public Engine::Behaviour {
 public:
  void Construct(std::shared_ptr<Infrastructure::IAssetProvider> assetProvider) {
    _assetProvider = std::move(assetProvider);
  }

 protected:
  // The spawner's type and its configuration's field name it in the log; `made` says what a
  // copy is ("chest").
  ConfiguredSpawner(const char* type, const char* configField, const char* made)
      : _type(type), _configField(configField), _made(made) {}

  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

  void Inject(Engine::DiContainer& container) {
    std::shared_ptr<Infrastructure::IAssetProvider> assets;
    container.TryResolve(assets);
    Construct(std::move(assets));
  }

  bool CanSpawn() const {
    if (config && _assetProvider) return true;
    Engine::Log::Error(std::string(_type) + " " + GetGameObject()->Name() + ": " +
                       (config ? "no asset provider" : std::string("no ") + _configField) + ", no " + _made + " made");
    return false;
  }

  // A copy placed as the asset provider's InstantiateContainer places it (at a position and
  // rotation, or under a parent); null when it could not be made, and when the spawner went
  // while it was made (the copy then keeps no configuration).
  template <typename... TWhere>
  Engine::Task<TMade*> Make(TWhere... where) {
    // Only locals after the wait: the spawner may be gone by then.
    Engine::Ref<ConfiguredSpawner> self(this);
    auto configuration = config;
    auto assets = _assetProvider;
    std::string what = std::string(_type) + ": " + _made + " " + configuration->Id;
    TMade* copy = nullptr;
    try {
      auto creating = assets->template InstantiateContainer<TMade>(configuration->Prefab, where...);
      copy = co_await creating;
    } catch (const std::exception& e) {
      Engine::Log::Error(what + " not made from '" + configuration->Prefab + "': " + e.what());
    }
    if (!self || !copy) co_return nullptr;
    copy->Initialize(configuration);
    co_return copy;
  }

  std::shared_ptr<TConfig> config;

 private:
  const char* _type;
  const char* _configField;
  const char* _made;
  std::shared_ptr<Infrastructure::IAssetProvider> _assetProvider;
};

}  // namespace Game::Scripts
