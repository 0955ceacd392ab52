/*
 * Gives each object its id and life token, and passes destruction and scene moves on to the
 * current runtime. Both destroy calls ignore null and already dead objects. Handles share the
 * token, so clearing it is what makes them read as empty.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object() : _instanceId(nextInstanceId.fetch_add(1)), _life(std::make_shared<LifeToken>()) {}
Object::Object(std::string name) : Object() { _name = std::move(name); }
Object::~Object() { _life->alive = false; }

void Object::DestroyNow() { MarkDead(); }

void Object::Destroy(Object* object, float delaySeconds) {
  // Once the request flag is set, a further call is dropped, even one with a shorter delay.
  if (!object || !object->_life->alive || object->_destroyRequested) return;
  Runtime::Current().RequestDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
  if (!object || !object->_life->alive) return;
  Runtime::Current().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (!object) return;
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go) {
    // A component stands for its game object; an object that is neither leaves go null, and
    // nothing moves.
    if (auto* c = dynamic_cast<Component*>(object)) go = c->GetGameObject();
  }
  if (!go) return;
  Transform* root = go->GetTransform()->Root();
  if (root != go->GetTransform()) {
    Log::Warning("DontDestroyOnLoad only works for root objects; moving the root '" + root->Name() + "'");
  }
  root->GetGameObject()->MoveToScene(Runtime::Current().DontDestroyOnLoadScene());
}

}  // namespace Engine
