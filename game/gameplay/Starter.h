#pragma once
// Starter<T>: keeps the level objects of one kind that lie within the starter point's reach,
// nearest first. At each update the objects that came into reach are played and those that
// left it are stopped; an object that stays in reach is left alone. Candidates are the scene's
// components of type T found when the starter is made, inactive ones included; a destroyed
// candidate stays listed but is never in reach.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/game/FindComponentExtensions.h"
#include "game/gameplay/IStarter.h"
#include "game/gameplay/StarterPoint.h"

namespace Starter {

template <typename T>
class Starter : public IStarter {
 public:
  using Objects = std::vector<Engine::Ref<T>>;

  Starter(::StarterPoint* starterPoint, Game::Scripts::DataTypes::FloatRange updateInterval)
      : _starterPoint(starterPoint), _updateInterval(updateInterval) {
    for (T* found : Extensions::FindComponentExtensions::FindComponents<T>()) _starterObjects.emplace_back(found);
  }

  virtual const Objects& StarterObjects() const { return _starterObjects; }
  virtual void SetStarterObjects(Objects objects) { _starterObjects = std::move(objects); }
  const Objects& ActualStarterObjects() const { return _actualStarterObjects; }
  Engine::Event<>& OnUpdate() { return _onUpdate; }

  Game::Scripts::DataTypes::FloatRange UpdateInterval() const override { return _updateInterval; }
  ::StarterPoint* StarterPoint() const override { return _starterPoint.Get(); }
  void SetStarterPoint(::StarterPoint* point) override { _starterPoint = point; }

  void TickUpdate() override {
    UpdateActualStarterObjects();
    if (_onUpdate.Count() > 0) _onUpdate.Invoke();
  }

  void AddStarterObject(T* object) {
    Objects& candidates = MutableStarterObjects();
    if (std::find(candidates.begin(), candidates.end(), object) == candidates.end()) candidates.emplace_back(object);
  }
  // Forgets the object without stopping it.
  void RemoveStarterObject(T* object) {
    Objects& candidates = MutableStarterObjects();
    auto it = std::find(candidates.begin(), candidates.end(), object);
    if (it == candidates.end()) return;
    candidates.erase(it);
    std::erase(_actualStarterObjects, Engine::Ref<T>(object));
  }

  void UpdateActualStarterObjects() {
    const Objects previous = std::move(_actualStarterObjects);
    _actualStarterObjects = {};
    ::StarterPoint* point = _starterPoint.Get();
    if (point) {
      struct InReach {
        float distance;
        Engine::Ref<T> object;
      };
      std::vector<InReach> inReach;
      const Engine::Vector3 centre = point->GetTransform()->Position();
      for (const Engine::Ref<T>& candidate : StarterObjects()) {
        T* object = candidate.Get();
        if (!object) continue;
        Engine::Transform* transform = object->Transform();
        if (!transform || !IsInRange(*point, transform->Position())) continue;
        const Engine::Vector3 offset = transform->Position() - centre;
        inReach.push_back({Engine::Vector::Dot(offset, offset), candidate});
      }
      std::stable_sort(inReach.begin(), inReach.end(),
                       [](const InReach& a, const InReach& b) { return a.distance < b.distance; });
      for (InReach& entry : inReach) _actualStarterObjects.push_back(std::move(entry.object));
    }
    for (const Engine::Ref<T>& object : previous)
      if (object && !Contains(_actualStarterObjects, object)) object->Stop();
    for (const Engine::Ref<T>& object : _actualStarterObjects)
      if (object && !Contains(previous, object)) object->Play();
  }

  // A sphere around the point, its border included.
  static bool IsInRange(const ::StarterPoint& point, Engine::Vector3 position) {
    const Engine::Vector3 offset = position - point.GetTransform()->Position();
    return Engine::Vector::Dot(offset, offset) <= point.Radius() * point.Radius();
  }

 protected:
  virtual Objects& MutableStarterObjects() { return _starterObjects; }

 private:
  static bool Contains(const Objects& objects, const Engine::Ref<T>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
  }

  Objects _starterObjects;
  Objects _actualStarterObjects;
  Engine::Ref<::StarterPoint> _starterPoint;
  Game::Scripts::DataTypes::FloatRange _updateInterval;
  Engine::Event<> _onUpdate;
};

}  // namespace Starter
