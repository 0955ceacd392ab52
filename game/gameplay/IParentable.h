#pragma once
// IParentable: an object that offers a transform for riders to be parented to (null: none).
namespace Engine {
class Transform;
}

namespace Game::Scripts::Level {

class IParentable {
 public:
  virtual ~IParentable() = default;
  virtual Engine::Transform* Parent() = 0;
};

}  // namespace Game::Scripts::Level
