#pragma once
// IService: the mark of the game's service interfaces, the contracts the composition root
// binds in the project container.
namespace Game::Scripts::Infrastructure {

class IService {
 public:
  virtual ~IService() = default;
};

}  // namespace Game::Scripts::Infrastructure
