#pragma once
// InjectionRegistry: the Construct methods of component types, run by DiContainer::Inject
// when an object is made or loaded through the container.
//
//   class GameBootstrapper : public Behaviour {
//    public:
//     void Construct(std::shared_ptr<IGameStateMachine> stateMachine);
//   };
//   InjectionRegistry::Register(&GameBootstrapper::Construct);   // once, at start-up
//
// A parameter is resolved from the container by its type: std::shared_ptr<T>, T* or T&.
// A component gets every registered method of its class and of its registered bases, in
// registration order (register bases first). Registering the same method twice is ignored.
// The table describes types, not state, so it lives for the whole process. Main thread only.
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/di/DiContainer.h"

namespace Engine {

namespace InjectionDetail {

template <typename P>
struct Argument;
template <typename T>
struct Argument<std::shared_ptr<T>> {
  static std::shared_ptr<T> From(DiContainer& c) { return c.Resolve<T>(); }
};
template <typename T>
struct Argument<T*> {
  static T* From(DiContainer& c) { return c.Resolve<T>().get(); }
};
template <typename T>
struct Argument<T&> {
  static T& From(DiContainer& c) { return *c.Resolve<T>(); }
};
template <typename P>
using ArgumentOf = Argument<std::conditional_t<std::is_lvalue_reference_v<P>, P, std::remove_cvref_t<P>>>;

}  // namespace InjectionDetail

class InjectionRegistry {
 public:
  template <typename C, typename... Params>
  static bool Register(void (C::*construct)(Params...)) {
    static_assert(std::is_base_of_v<Component, C>, "Construct injection is for components");
    DelegateIdentity id;
    std::memcpy(id.method, &construct, sizeof(construct));
    id.target = &typeid(C);
    for (const Entry& e : Entries())
      if (e.identity == id) return true;
    Entries().push_back({id, [construct](Component* component, DiContainer& c) {
                           C* target = dynamic_cast<C*>(component);
                           if (!target) return false;
                           (target->*construct)(InjectionDetail::ArgumentOf<Params>::From(c)...);
                           return true;
                         }});
    Cache().clear();
    return true;
  }

  // Runs the Construct methods that apply to the component's class. A failing Construct is
  // logged with the component's name and does not stop the others.
  static void InjectInto(Component* component, DiContainer& container);

 private:
  struct Entry {
    DelegateIdentity identity;
    std::function<bool(Component*, DiContainer&)> apply;  // false: the component is not of its type
  };
  static std::vector<Entry>& Entries();
  static std::unordered_map<std::type_index, std::vector<std::size_t>>& Cache();
};

}  // namespace Engine
