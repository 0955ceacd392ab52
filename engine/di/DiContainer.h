#pragma once
// DiContainer: single instances for the whole run, bound by contract type.
//
//   container.Bind<IStateFactory, StateFactory>().WithArguments<IGameStateMachine>();
//   container.BindInterfacesAndSelfTo<PlayTimeService, IPlayTimeService>().NonLazy();
//   container.BindInterfacesTo<Installer, ICoroutineRunner>().FromInstance(installer);
//   container.Build();            // creates the NonLazy ones, then runs Initialize steps
//   container.Tick();             // once per frame (ProjectContext does it from the frame loop)
//   container.Dispose();          // at shutdown
//
// A binding is one instance, made on first request unless NonLazy. It is built by its
// factory: WithArguments<Deps...>() resolves each dependency and passes it to the
// constructor as std::shared_ptr<Dep>; FromFactory takes any function; a default
// constructible class needs neither. C++ cannot list a class's interfaces, so the bind call
// names them. Steps (ServiceSteps.h) are found from the implementation type: every binding
// whose class implements IInitializable, ITickable or IDisposable takes part, in binding
// order (dispose too, and only for instances that were made).
//
// Resolve<T>() throws Engine::Exception naming T when nothing or more than one binding
// serves T, and when building T needs T again. The container owns its services; it is
// itself bound as DiContainer so factories can resolve from it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/ServiceSteps.h"

namespace Engine {

class Component;
class GameObject;
class Scene;

class DiContainer {
  struct Provider;

 public:
  template <typename Impl>
  class Binding {
   public:
    // Made when the container is built rather than on first request.
    Binding& NonLazy() {
      _provider->nonLazy = true;
      return *this;
    }
    Binding& FromInstance(std::shared_ptr<Impl> instance) {
      _provider->instance = std::move(instance);
      return *this;
    }
    Binding& FromFactory(std::function<std::shared_ptr<Impl>(DiContainer&)> factory) {
      _provider->factory = [factory = std::move(factory)](DiContainer& c) -> std::shared_ptr<void> {
        return factory(c);
      };
      return *this;
    }
    template <typename... Deps>
    Binding& WithArguments() {
      _provider->factory = [](DiContainer& c) -> std::shared_ptr<void> {
        return std::make_shared<Impl>(c.Resolve<Deps>()...);
      };
      return *this;
    }

   private:
    friend class DiContainer;
    explicit Binding(Provider* provider) : _provider(provider) {}
    Provider* _provider;
  };

  DiContainer();
  ~DiContainer();
  DiContainer(const DiContainer&) = delete;
  DiContainer& operator=(const DiContainer&) = delete;

  // One contract served by a class (the class itself when only one type is given).
  template <typename Contract, typename Impl = Contract>
  Binding<Impl> Bind() {
    return AddBinding<Impl, Contract>();
  }
  template <typename Impl, typename... Interfaces>
  Binding<Impl> BindInterfacesTo() {
    static_assert(sizeof...(Interfaces) > 0, "name the interfaces the class is bound under");
    return AddBinding<Impl, Interfaces...>();
  }
  template <typename Impl, typename... Interfaces>
  Binding<Impl> BindInterfacesAndSelfTo() {
    return AddBinding<Impl, Impl, Interfaces...>();
  }

  template <typename T>
  std::shared_ptr<T> Resolve() {
    return std::static_pointer_cast<T>(ResolveContract(typeid(T)));
  }
  // False (and nothing logged) when nothing serves T; other failures still throw.
  template <typename T>
  bool TryResolve(std::shared_ptr<T>& out) {
    if (!HasBinding<T>()) return false;
    out = Resolve<T>();
    return true;
  }
  template <typename T>
  bool HasBinding() const {
    return _contracts.contains(typeid(T));
  }

  // Makes the NonLazy services in binding order, then runs every Initialize step. Once.
  void Build();
  bool IsBuilt() const { return _built; }
  void Tick();
  void Dispose();

  // --- injection into scene objects (InjectionRegistry.h registers the Construct methods) ---
  // Runs the registered Construct methods of one component.
  void Inject(Component* component);
  // The object and all its descendants, inactive ones included, parent before children and
  // components in their order.
  void InjectGameObject(GameObject* root);
  void InjectScene(Scene* scene);
  // Makes an object through the given function (a template instantiation at a pose or under
  // a parent) and injects it before any of its components gets Awake.
  GameObject* InstantiateInjected(const std::function<GameObject*()>& create);

 private:
  struct ContractEntry {
    std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> cast;  // implementation -> contract
    int provider;
  };
  struct Provider {
    std::string typeName;
    std::shared_ptr<void> instance;
    std::function<std::shared_ptr<void>(DiContainer&)> factory;
    std::function<IInitializable*(void*)> asInitializable;
    std::function<ITickable*(void*)> asTickable;
    std::function<IDisposable*(void*)> asDisposable;
    bool nonLazy = false;
    bool creating = false;
    bool disposed = false;
  };

  template <typename Impl, typename... Contracts>
  Binding<Impl> AddBinding() {
    static_assert((std::is_base_of_v<Contracts, Impl> && ...), "a class is bound only under its own bases");
    int index = static_cast<int>(_providers.size());
    auto provider = std::make_unique<Provider>();
    provider->typeName = DemangledTypeName(typeid(Impl));
    if constexpr (std::is_default_constructible_v<Impl>)
      provider->factory = [](DiContainer&) -> std::shared_ptr<void> { return std::make_shared<Impl>(); };
    if constexpr (std::is_base_of_v<IInitializable, Impl>)
      provider->asInitializable = [](void* p) -> IInitializable* { return static_cast<Impl*>(p); };
    if constexpr (std::is_base_of_v<ITickable, Impl>)
      provider->asTickable = [](void* p) -> ITickable* { return static_cast<Impl*>(p); };
    if constexpr (std::is_base_of_v<IDisposable, Impl>)
      provider->asDisposable = [](void* p) -> IDisposable* { return static_cast<Impl*>(p); };
    (AddContract<Impl, Contracts>(index), ...);
    _providers.push_back(std::move(provider));
    return Binding<Impl>(_providers.back().get());
  }
  template <typename Impl, typename Contract>
  void AddContract(int provider) {
    _contracts[typeid(Contract)].push_back(
        ContractEntry{[](const std::shared_ptr<void>& impl) -> std::shared_ptr<void> {
                        return std::static_pointer_cast<Contract>(std::static_pointer_cast<Impl>(impl));
                      },
                      provider});
  }

  std::shared_ptr<void> ResolveContract(const std::type_info& type);
  std::shared_ptr<void> Instance(int provider);

  std::vector<std::unique_ptr<Provider>> _providers;
  std::unordered_map<std::type_index, std::vector<ContractEntry>> _contracts;
  bool _built = false;
  bool _disposed = false;
};

}  // namespace Engine
