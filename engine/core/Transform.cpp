/*
 * Keeps a position, rotation and scale relative to the parent and works out world values on each
 * read by walking up the parents. World setters convert their argument into the parent's space and
 * pass it to the local setters, which end in Touch(). Touch() stamps a new version and enters the
 * transform in the change queues that lack it. SetParent keeps the hierarchy links, the scene's
 * root list and the active state in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/ReparentKeeper.h"
#include "engine/core/Scene.h"
#include "engine/core/TransformChangeQueue.h"

namespace Engine {

namespace {
// Shared by all transforms, so a later change gets a higher number than an earlier one on any
// object; WorldVersion() relies on that.
std::atomic<unsigned> changeCounter{1};
ReparentKeeper reparentKeeper = nullptr;  // the type registry's kind of table: set once, per process
}  // namespace

void SetReparentKeeper(ReparentKeeper keeper) { reparentKeeper = keeper; }

Transform::~Transform() {
  // A nonzero mask means a queue still lists this transform, so it must be taken out before the
  // memory goes.
  if (_queuedIn) TransformChangeQueue::ForgetInQueues(this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // IsChildOf counts the transform itself, so this also rejects making it its own parent. A cycle
  // would make the walks up the parents endless.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Cannot make '" + Name() + "' a child of its own descendant '" + parent->Name() + "'");
    return;
  }
  // Packed as a callable so that a registered keeper receives the whole relinking step; without a
  // keeper it runs directly.
  auto reparent = [&] {
    Vector3 worldPos{}, worldScale{};
    Quaternion worldRot{};
    // Must be read before the links change, because these getters go through the old _parent.
    if (worldPositionStays) {
      worldPos = Position();
      worldRot = Rotation();
      worldScale = LossyScale();
    }
    GameObject* go = GetGameObject();
    // A transform sits in one list at a time, its parent's children or its scene's roots, so it
    // leaves the old one before joining the new.
    if (_parent) {
      _parent->RemoveChild(this);
    } else if (Scene* scene = go->GetScene()) {
      std::erase(scene->_roots, this);
    }
    _parent = parent;
    if (parent) {
      parent->_children.push_back(this);
      if (parent->GetGameObject()->GetScene() != go->GetScene()) go->MoveToScene(parent->GetGameObject()->GetScene());
    } else if (Scene* scene = go->GetScene()) {
      scene->_roots.push_back(this);
    }
    if (worldPositionStays) {
      SetPosition(worldPos);
      SetRotation(worldRot);
      Vector3 parentScale = parent ? parent->LossyScale() : Vector3{1, 1, 1};
      // Divides per axis: world scale 6 under a parent scale of 2 gives local 3. Where the
      // parent's scale is 0 the world value is stored as it is, avoiding a division by zero.
      for (int i = 0; i < 3; ++i) _localScale[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : worldScale[i];
    }
    // Needed even after the setters above: the scale was written directly, and without
    // worldPositionStays no setter ran at all.
    Touch();
    go->UpdateActiveInHierarchy(!parent || parent->GetGameObject()->ActiveInHierarchy());
  };
  if (reparentKeeper) reparentKeeper(*this, worldPositionStays, reparent);
  else reparent();
}

void Transform::RemoveChild(Transform* child) { std::erase(_children, child); }

Transform* Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    Log::Error("Transform child index " + std::to_string(index) + " out of bounds on '" + Name() + "'");
    return nullptr;
  }
  return _children[static_cast<std::size_t>(index)];
}

// Gives write access to the list that holds the transform. A root must belong to a scene, whose
// root list is used.
static std::vector<Transform*>& SiblingList(Transform* t) {
  if (t->Parent()) return const_cast<std::vector<Transform*>&>(t->Parent()->Children());
  return const_cast<std::vector<Transform*>&>(t->GetGameObject()->GetScene()->Roots());
}

int Transform::GetSiblingIndex() const {
  auto& list = SiblingList(const_cast<Transform*>(this));
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList(this);
  // Erasing first makes size() the last valid slot. In [A, B, C], moving A to 2 leaves [B, C] and
  // then gives [B, C, A].
  std::erase(list, this);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  Touch();
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
  // Iterates over a copy, since SetParent erases each child from _children during the loop.
  auto children = _children;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

// Walks down one name per segment, taking the first child that matches without trying later
// namesakes. Empty segments are skipped, so "a//b" equals "a/b", and a path with no names gives
// null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* child : current->_children)
      if (child->Name() == name) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetLocalPosition(Vector3 p) {
  _localPosition = p;
  Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
  // Keeps the stored rotation at unit length, so repeated multiplication doesn't let it drift.
  _localRotation = glm::normalize(q);
  Touch();
}
void Transform::SetLocalScale(Vector3 s) {
  _localScale = s;
  Touch();
}
Vector3 Transform::LocalEulerAngles() const { return Rotation::ToEuler(_localRotation); }
void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Rotation::Euler(degrees)); }

Vector3 Transform::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }
void Transform::SetPosition(Vector3 p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }
Quaternion Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }
// World rotation is parent * local, so the local one is inverse(parent) * world.
void Transform::SetRotation(Quaternion q) { SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q); }
Vector3 Transform::EulerAngles() const { return Rotation::ToEuler(Rotation()); }
void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Rotation::Euler(degrees)); }
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}
// Multiplies per axis and ignores rotations, so under a rotated, unevenly scaled parent it can
// differ from the scale within LocalToWorldMatrix().
Vector3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

Vector3 Transform::Forward() const { return Rotation() * Vectors::Forward; }
Vector3 Transform::Right() const { return Rotation() * Vectors::Right; }
Vector3 Transform::Up() const { return Rotation() * Vectors::Up; }
void Transform::SetForward(Vector3 forward) { SetRotation(Rotation::LookRotation(forward, Vectors::Up)); }
void Transform::SetUp(Vector3 up) { SetRotation(Rotation::FromToRotation(Vectors::Up, up)); }

Matrix4x4 Transform::LocalToWorldMatrix() const {
  // Applied right to left: scale, rotate, then translate, with the parent's matrix after that.
  Matrix4x4 local = glm::translate(Matrix4x4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                    glm::scale(Matrix4x4(1.0f), _localScale);
  return _parent ? _parent->LocalToWorldMatrix() * local : local;
}
Matrix4x4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(LocalToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const { return Vector3(WorldToLocalMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::TransformDirection(Vector3 d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return glm::inverse(Rotation()) * d; }
// With w = 0 the translation drops out but scale stays; TransformDirection applies rotation alone
// and so keeps the length.
Vector3 Transform::TransformVector(Vector3 v) const { return Vector3(LocalToWorldMatrix() * Vector4(v, 0.0f)); }
Vector3 Transform::InverseTransformVector(Vector3 v) const { return Vector3(WorldToLocalMatrix() * Vector4(v, 0.0f)); }

void Transform::Translate(Vector3 delta, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}
void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  Quaternion q = Rotation::Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    SetLocalRotation(_localRotation * q);
  } else {
    SetRotation(q * Rotation());
  }
}
void Transform::Rotate(Vector3 axis, float degrees, Space space) {
  if (space == Space::Self) {
    SetLocalRotation(_localRotation * Rotation::AngleAxis(degrees, axis));
  } else {
    SetRotation(Rotation::AngleAxis(degrees, axis) * Rotation());
  }
}
void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Rotation::AngleAxis(degrees, axis);
  // Turns the offset from the point: at (1, 0, 0), half a turn about the y axis through the origin
  // leads to (-1, 0, 0).
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}
void Transform::LookAt(Vector3 target, Vector3 up) {
  Vector3 d = target - Position();
  // Closer than about 0.000001 units there is no usable direction, so the rotation stays as it
  // was.
  if (Vector::SqrMagnitude(d) > 1e-12f) SetRotation(Rotation::LookRotation(d, up));
}
void Transform::LookAt(const Transform* target, Vector3 up) {
  if (target) LookAt(target->Position(), up);
}

// The highest stamp among this transform and its ancestors: own 5 under a parent at 9 gives 9.
// Reparenting stamps the moved transform anew, so the result also rises when it leaves a parent
// with a higher stamp.
unsigned Transform::WorldVersion() const {
  unsigned v = _version;
  for (const Transform* t = _parent; t; t = t->_parent) v = std::max(v, t->_version);
  return v;
}

}  // namespace Engine

namespace Engine {
void Transform::Touch() {
  _version = changeCounter.fetch_add(1, std::memory_order_relaxed);
  // Selects live queues that don't list this transform yet: live 011 with queued 001 leaves 010.
  // Repeated changes thus cost no second entry.
  if (auto missing = static_cast<std::uint8_t>(TransformChangeQueue::liveBits & ~_queuedIn))
    TransformChangeQueue::PushToQueues(this, missing);
}
}  // namespace Engine
