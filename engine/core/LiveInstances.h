#pragma once
// LiveInstances<T>: the runtime's live components of one type in the order they were made,
// kept by the type's constructor and destructor. For types that are looked up every frame
// (cameras, in-world ad boards): searching every component of the scene each time cost more
// than the rest of the frame.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Engine {

template <typename T>
class LiveInstances final : public RuntimeSystem {
 public:
  static void Add(T* instance) { Runtime::Current().GetSystem<LiveInstances>()._all.push_back(instance); }
  static void Remove(T* instance) {
    if (Runtime* runtime = Runtime::CurrentOrNull()) std::erase(runtime->GetSystem<LiveInstances>()._all, instance);
  }
  // What a search of the scene finds, in the order it meets them (the objects' creation order,
  // then the components'): those on active objects, not about to be destroyed.
  static std::vector<T*> OnActiveObjects() {
    std::vector<T*> found;
    for (T* instance : Runtime::Current().GetSystem<LiveInstances>()._all) {
      const GameObject* object = instance->GetGameObject();
      if (!instance->IsDestroyRequested() && !object->IsDestroyRequested() && object->ActiveInHierarchy())
        found.push_back(instance);
    }
    std::sort(found.begin(), found.end(), [](const T* a, const T* b) {
      const int objectA = a->GetGameObject()->GetInstanceID(), objectB = b->GetGameObject()->GetInstanceID();
      return objectA != objectB ? objectA < objectB : a->GetInstanceID() < b->GetInstanceID();
    });
    return found;
  }

 private:
  std::vector<T*> _all;
};

}  // namespace Engine
