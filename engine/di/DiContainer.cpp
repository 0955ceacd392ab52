/*
 * Turns contracts into shared instances and drives those instances from Build through Tick to
 * Dispose. A lookup goes from the contract to a provider index, Instance makes or returns that
 * provider's object, and the entry's cast converts it to the contract's pointer. Steps run inside
 * RunStep, so a service that throws is logged and the ones after it still get their turn. Build
 * and Tick walk the providers by index, since a step may bind more and make the vector grow.
 */
#include "engine/di/DiContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/InjectionRegistry.h"

namespace Engine {

namespace {

template <typename F>
void RunStep(const char* step, const std::string& service, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    // typeid of the reference gives the type that was thrown, not std::exception.
    Log::Error(std::string(step) + " of " + service + " failed: " + DemangledTypeName(typeid(e)) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(step) + " of " + service + " failed with an unknown exception");
  }
}

}  // namespace

// The preset instance also keeps the default factory from ever making a second container.
DiContainer::DiContainer() {
  // Not owned: the container outlives every service it hands itself to.
  Bind<DiContainer>().FromInstance(std::shared_ptr<DiContainer>(this, [](DiContainer*) {}));
}

// Runs while the members are still intact, so a service can still resolve others from its Dispose.
DiContainer::~DiContainer() { Dispose(); }

std::shared_ptr<void> DiContainer::ResolveContract(const std::type_info& type) {
  auto it = _contracts.find(type);
  if (it == _contracts.end() || it->second.empty())
    throw Exception("DiContainer: nothing is bound to " + DemangledTypeName(type));
  if (it->second.size() > 1) throw Exception("DiContainer: more than one binding serves " + DemangledTypeName(type));
  const ContractEntry entry = it->second.front();  // a copy: resolving may add bindings
  // The cast goes through the implementation type because a base may lie at another address inside
  // the object; Resolve can then cast the void pointer straight to the contract.
  return entry.cast(Instance(entry.provider));
}

std::shared_ptr<void> DiContainer::Instance(int index) {
  // The reference survives new bindings made by the factory: the vector may move its pointers, but
  // each Provider stays where it is.
  Provider& provider = *_providers[index];
  if (provider.instance) return provider.instance;
  // If A needs B and B needs A, the inner request for A finds the flag set and throws. The catch
  // blocks below clear both flags on the way out, so a later request can try again.
  if (provider.creating) throw Exception("DiContainer: " + provider.typeName + " depends on itself");
  if (!provider.factory)
    throw Exception("DiContainer: " + provider.typeName +
                    " has no factory: bind it WithArguments, FromFactory or FromInstance");
  provider.creating = true;
  try {
    auto made = provider.factory(*this);
    provider.creating = false;
    if (!made) throw Exception("DiContainer: the factory of " + provider.typeName + " returned nothing");
    _providers[index]->instance = std::move(made);
  } catch (...) {
    _providers[index]->creating = false;
    throw;
  }
  return _providers[index]->instance;
}

void DiContainer::Build() {
  if (_built) {
    Log::Warning("DiContainer: Build called twice; the second call is ignored");
    return;
  }
  _built = true;
  // Creation is not wrapped in RunStep: a NonLazy service that cannot be made ends Build with its
  // exception, before any Initialize has run.
  for (std::size_t i = 0; i < _providers.size(); ++i)
    if (_providers[i]->nonLazy) Instance(static_cast<int>(i));
  // Initialize steps may bind more services; walk by index.
  for (std::size_t i = 0; i < _providers.size(); ++i) {
    if (!_providers[i]->asInitializable) continue;
    RunStep("Initialize", _providers[i]->typeName,
            [&] { _providers[i]->asInitializable(Instance(static_cast<int>(i)).get())->Initialize(); });
  }
}

void DiContainer::Tick() {
  if (!_built || _disposed) return;
  for (std::size_t i = 0; i < _providers.size(); ++i) {
    if (!_providers[i]->asTickable) continue;
    RunStep("Tick", _providers[i]->typeName,
            [&] { _providers[i]->asTickable(Instance(static_cast<int>(i)).get())->Tick(); });
  }
}

void DiContainer::Dispose() {
  if (_disposed) return;
  // Set before the loop, so a service that calls Dispose on the container again returns at once.
  _disposed = true;
  // Binding order, as for every other step: the game disposes its play time before its chests.
  for (auto it = _providers.begin(); it != _providers.end(); ++it) {
    Provider& p = **it;
    if (!p.asDisposable || !p.instance || p.disposed) continue;
    p.disposed = true;
    RunStep("Dispose", p.typeName, [&] { p.asDisposable(p.instance.get())->Dispose(); });
  }
}

void DiContainer::Inject(Component* component) {
  if (component) InjectionRegistry::InjectInto(component, *this);
}

void DiContainer::InjectGameObject(GameObject* root) {
  if (!root) return;
  // Construct methods may add components or children: walk copies.
  std::vector<Component*> components;
  for (const auto& c : root->Components()) components.push_back(c.get());
  for (Component* c : components) Inject(c);
  // Copied after the object's own components were injected, so children added by their Construct
  // methods are visited too.
  std::vector<Transform*> children = root->GetTransform()->Children();
  for (Transform* child : children) InjectGameObject(child->GetGameObject());
}

void DiContainer::InjectScene(Scene* scene) {
  if (!scene) return;
  for (GameObject* root : scene->GetRootGameObjects()) InjectGameObject(root);
}

GameObject* DiContainer::InstantiateInjected(const std::function<GameObject*()>& create) {
  Runtime::ConstructionScope scope;  // Awake and OnEnable wait until the scope closes
  GameObject* made = create();
  // Must come before the scope closes, so that Awake already sees the injected services. A null
  // result from create is passed over and returned as it is.
  InjectGameObject(made);
  return made;
}

}  // namespace Engine
