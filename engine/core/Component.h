#pragma once
// Component: a part of a game object. Behaviour adds the enabled switch.
//
// Lifecycle, as the runtime calls it (see Runtime.h for the frame):
//   Awake      once, when the component exists on an active object (else at its first activation)
//   OnEnable   every time it becomes active and enabled
//   Start      once, before its first Update (at the next frame start or update stage)
//   FixedUpdate / Update / LateUpdate   while active and enabled, once Start has run
//   OnDisable  every time it stops being active and enabled (also before destruction)
//   OnDestroy  once, when destroyed, if Awake ran
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit   to every live awoken component
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;
class Transform;
class Runtime;
class Routine;
class RoutineHandle;
class ComponentType;
struct ComponentCalls;

// Which per-frame callbacks a component type wants; skipping the others keeps the frame
// loop from calling empty virtuals on every transform and collider. A class that derives from
// one that opts out and overrides a per-frame call gets that call all the same (see
// MakeComponent below); a class that opts out of its own per-frame calls says so in its mask.
enum CallbackMask : unsigned {
  kNoCallbacks = 0,
  kUpdate = 1u << 0,
  kLateUpdate = 1u << 1,
  kFixedUpdate = 1u << 2,
  kAllCallbacks = kUpdate | kLateUpdate | kFixedUpdate,
};

class Component : public Object {
 public:
  // Components come from ComponentPool (see there why).
  static void* operator new(std::size_t size);
  static void operator delete(void* pointer, std::size_t size) noexcept;

  GameObject* GetGameObject() const { return _gameObject; }
  Transform* GetTransform() const;
  const std::string& Name() const override;
  void SetName(std::string name) override;

  // Active in hierarchy and (for behaviours) enabled.
  bool IsActiveAndEnabled() const { return _activeAndEnabled; }
  bool HasAwoken() const { return _awoken; }
  bool HasStarted() const { return _started; }
  const std::string& Tag() const;
  bool CompareTag(const std::string& tag) const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  bool TryGetComponent(T*& out) const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) const;

  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

 protected:
  Component() = default;
  virtual unsigned Callbacks() const { return kAllCallbacks; }
  virtual bool IsEnabledSelf() const { return true; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Re-evaluates active-and-enabled and runs OnEnable / OnDisable on a change.
  void RefreshActiveState();

 private:
  friend class GameObject;
  friend class Runtime;
  friend struct ComponentCalls;
  template <typename T, typename... Args>
  friend std::unique_ptr<T> MakeComponent(Args&&... args);
  GameObject* _gameObject = nullptr;
  const ComponentType* _type = nullptr;  // set when attached
  bool _awoken = false;
  bool _started = false;
  bool _startQueued = false;
  bool _activeAndEnabled = false;
  bool _inConstruction = false;
  int _listIndex[3] = {-1, -1, -1};  // place in the runtime's update, late and fixed lists
  unsigned _callbacks = 0;           // the calls the frame loop makes: Callbacks() and those overridden below it
};

class Behaviour : public Component {
 public:
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  // Runs the routine at once up to its first wait. It stops when this component is
  // destroyed or its game object becomes inactive (disabling the component alone does not
  // stop it). On an inactive object nothing starts and a warning is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);  // an empty handle is a no-op
  void StopAllRoutines();

 protected:
  bool IsEnabledSelf() const override { return _enabled; }

 private:
  bool _enabled = true;
};

namespace CallbackDetail {

// The class that declares a member function, from the type of a pointer to it.
template <typename M>
struct DeclaringClass;
template <typename C, typename R, typename... A>
struct DeclaringClass<R (C::*)(A...)> {
  using Type = C;
};
template <typename C, typename R, typename... A>
struct DeclaringClass<R (C::*)(A...) const> {
  using Type = C;
};
template <typename C, typename R, typename... A>
struct DeclaringClass<R (C::*)(A...) noexcept> {
  using Type = C;
};
template <typename C, typename R, typename... A>
struct DeclaringClass<R (C::*)(A...) const noexcept> {
  using Type = C;
};

// Derives from T only to name T's protected members; never made. &Probe::Update names the
// nearest declaration of Update, and its type tells in which class that is.
template <typename T>
struct Probe : T {
  template <typename Member, typename MaskOwner>
  static constexpr bool DeclaredBelow() {
    using Owner = typename DeclaringClass<Member>::Type;
    return std::is_base_of_v<MaskOwner, Owner> && !std::is_same_v<MaskOwner, Owner>;
  }

  static consteval unsigned Overridden() {
    static_assert(
        requires { &Probe::Callbacks; }, "declare Callbacks() protected or public");
    using MaskOwner = typename DeclaringClass<decltype(&Probe::Callbacks)>::Type;
    unsigned mask = 0;
    // A private (or ambiguous) declaration cannot be placed; counting it keeps its calls.
    if constexpr (!requires { &Probe::Update; }) mask |= kUpdate;
    else if constexpr (DeclaredBelow<decltype(&Probe::Update), MaskOwner>()) mask |= kUpdate;
    if constexpr (!requires { &Probe::LateUpdate; }) mask |= kLateUpdate;
    else if constexpr (DeclaredBelow<decltype(&Probe::LateUpdate), MaskOwner>()) mask |= kLateUpdate;
    if constexpr (!requires { &Probe::FixedUpdate; }) mask |= kFixedUpdate;
    else if constexpr (DeclaredBelow<decltype(&Probe::FixedUpdate), MaskOwner>()) mask |= kFixedUpdate;
    return mask;
  }
};

}  // namespace CallbackDetail

// The per-frame calls that T overrides in a class below the one whose Callbacks() chose T's
// mask, worked out at compile time. A final class cannot be probed (nothing derives from it)
// and keeps its mask as it is.
template <typename T>
consteval unsigned OverriddenCallbacks() {
  if constexpr (std::is_final_v<T>) return 0;
  else return CallbackDetail::Probe<T>::Overridden();
}

// Makes a component of type T that will get the per-frame calls T overrides even where a base
// opted out of them (see OverriddenCallbacks). AddComponent<T> and the type registry make
// components here; one made elsewhere and handed to AddComponent gets its Callbacks() only.
template <typename T, typename... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  static_cast<Component&>(*component)._callbacks = OverriddenCallbacks<T>();
  return component;
}

}  // namespace Engine
