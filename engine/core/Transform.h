#pragma once
// Transform: the pose of a game object and its place in the hierarchy. Every game object has
// exactly one, created with it. World values are derived from the parent chain on demand.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Engine {

enum class Space { World, Self };

class Transform final : public Component {
 public:
  Transform() = default;
  ~Transform() override;
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Transform* Parent() const { return _parent; }
  // Re-parents (nullptr: becomes a root of its scene). With worldPositionStays the world
  // pose is kept, otherwise the local pose is. A transform cannot become its own ancestor.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* Root();
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return _children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();
  // Finds a descendant by a path of names separated by '/' ("Panel/Button").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p);
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion q);
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 s);
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);

  Vector3 Position() const;
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(Quaternion q);
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 degrees);
  void SetPositionAndRotation(Vector3 p, Quaternion q);
  Vector3 LossyScale() const;

  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  void SetForward(Vector3 forward);
  void SetUp(Vector3 up);

  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 p) const;
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const;  // rotation only
  Vector3 InverseTransformDirection(Vector3 d) const;
  Vector3 TransformVector(Vector3 v) const;  // rotation and scale
  Vector3 InverseTransformVector(Vector3 v) const;

  void Translate(Vector3 delta, Space space = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 up = Vector3{0, 1, 0});
  void LookAt(const Transform* target, Vector3 up = Vector3{0, 1, 0});

  // Bumped on every change of this transform's local pose or parent; observers that cache
  // world values compare it (a parent's change is seen through WorldVersion()). Observers
  // that must not look at every transform learn which changed from a TransformChangeQueue.
  unsigned Version() const { return _version; }
  unsigned WorldVersion() const;

  // The component that adds to this pose (a UI object's rect transform), kept here so that it
  // is found without a search. Its owner sets it; removing that component clears it.
  Component* Extension() const { return _extension; }
  void SetExtension(Component* extension) { _extension = extension; }

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }

 private:
  friend class GameObject;
  friend class Runtime;
  friend class TransformChangeQueue;
  void Touch();
  void RemoveChild(Transform* child);

  Transform* _parent = nullptr;
  Component* _extension = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1, 1, 1};
  unsigned _version = 0;
  std::uint8_t _queuedIn = 0;  // bits of the change queues that hold this transform
};

}  // namespace Engine
