#pragma once
// IStarterSimpleObject: a level object whose position decides whether it is in a starter's reach.
namespace Engine {
class Transform;
}

namespace Starter {

class IStarterSimpleObject {
 public:
  virtual ~IStarterSimpleObject() = default;
  virtual Engine::Transform* Transform() = 0;
};

}  // namespace Starter
