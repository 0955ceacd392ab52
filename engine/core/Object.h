#pragma once
// Object: the base of everything the engine owns and the game refers to by handle (scene
// objects, components, assets). Scene objects are owned by the runtime; everyone else holds
// a Ref<T>, which reads as empty once the object is destroyed.
//
// Destroy(obj) takes effect at the end of the current frame (or after a delay in scaled
// seconds); until then the object is alive and reports IsDestroyRequested(). A destroyed
// object's memory is freed at once, so no raw pointer may be kept across frames.
#include <memory>
#include <string>

namespace Engine {

// Shared between an object and its handles; cleared when the object is destroyed.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual const std::string& Name() const { return _name; }
  virtual void SetName(std::string name) { _name = std::move(name); }
  int GetInstanceID() const { return _instanceId; }

  bool IsDestroyRequested() const { return _destroyRequested; }
  const std::shared_ptr<LifeToken>& Life() const { return _life; }

  // Destroys a game object (with its children) or a component at the end of the frame.
  static void Destroy(Object* object, float delaySeconds = 0.0f);
  // Destroys at once. Use only outside the object's own callbacks where possible.
  static void DestroyImmediate(Object* object);
  // Moves a root game object (or a component's game object) to the survive-loads scene.
  static void DontDestroyOnLoad(Object* object);

 protected:
  Object();
  explicit Object(std::string name);
  // Called once by the runtime when the object is really destroyed.
  virtual void DestroyNow();
  void MarkDestroyRequested() { _destroyRequested = true; }
  void MarkDead() { _life->alive = false; }

 private:
  friend class Runtime;
  std::string _name;
  int _instanceId;
  bool _destroyRequested = false;
  std::shared_ptr<LifeToken> _life;
};

}  // namespace Engine
