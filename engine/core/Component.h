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
#include <string>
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
// loop from calling empty virtuals on every transform and collider.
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

  template <typename T> T* GetComponent() const;
  template <typename T> bool TryGetComponent(T*& out) const;
  template <typename T> std::vector<T*> GetComponents() const;
  template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T> T* GetComponentInParent(bool includeInactive = false) const;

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
  GameObject* _gameObject = nullptr;
  const ComponentType* _type = nullptr;  // set when attached
  bool _awoken = false;
  bool _started = false;
  bool _startQueued = false;
  bool _activeAndEnabled = false;
  bool _inConstruction = false;
  int _listIndex[3] = {-1, -1, -1};  // place in the runtime's update, late and fixed lists
  unsigned _callbacks = 0;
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

}  // namespace Engine
