#pragma once
// SignalBus: typed signals delivered synchronously, inside Fire, to every subscriber in
// subscription order.
//
//   bus.DeclareSignal<UpdateInventorySignal>();
//   bus.Subscribe<UpdateInventorySignal>({this, &InventoryButton::OnInventoryUpdated});
//   bus.Fire(UpdateInventorySignal{itemId, oldValue, newValue});
//   bus.Unsubscribe<UpdateInventorySignal>({this, &InventoryButton::OnInventoryUpdated});
//
// A signal type must be declared before it is subscribed to or fired (Engine::Exception
// naming the type otherwise); firing a declared signal with no subscriber does nothing.
// Handlers have identity (Engine::Delegate): subscribing the same object and method twice is
// ignored and the same expression unsubscribes it; a lambda is removed through the delegate
// Subscribe returns. A handler removed during a fire is not called after; one added during a
// fire runs from the next fire on. A throwing handler is logged and the others still run.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace Engine {

class DiContainer;

class SignalBus {
 public:
  template <typename S>
  using Handler = Delegate<void(const S&)>;

  // Binds a bus in the container (made at once), for services and components to resolve.
  static void InstallInto(DiContainer& container);

  template <typename S>
  void DeclareSignal() {
    auto& slot = _signals[typeid(S)];
    if (!slot) slot = std::make_unique<Declared<S>>();
  }
  template <typename S>
  bool IsDeclared() const {
    return _signals.contains(typeid(S));
  }
  template <typename S>
  Handler<S> Subscribe(Handler<S> handler) {
    return EventOf<S>().Add(std::move(handler));
  }
  template <typename S>
  void Unsubscribe(const Handler<S>& handler) {
    EventOf<S>().Remove(handler);
  }
  template <typename S>
  bool IsSubscribed(const Handler<S>& handler) {
    return EventOf<S>().Contains(handler);
  }
  template <typename S>
  void Fire(const S& signal) {
    EventOf<S>().Invoke(signal);
  }

 private:
  struct DeclaredBase {
    virtual ~DeclaredBase() = default;
  };
  template <typename S>
  struct Declared final : DeclaredBase {
    Event<const S&> event;
  };
  template <typename S>
  Event<const S&>& EventOf() {
    auto it = _signals.find(typeid(S));
    if (it == _signals.end()) throw Exception("SignalBus: signal " + DemangledTypeName(typeid(S)) + " is not declared");
    return static_cast<Declared<S>&>(*it->second).event;
  }
  std::unordered_map<std::type_index, std::unique_ptr<DeclaredBase>> _signals;
};

}  // namespace Engine
