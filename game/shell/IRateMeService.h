#pragma once
// IRateMeService: the rate-me prompt after its cooldown. It has no operations of its own: it
// acts from its initialise step and its timer's signal.
namespace Game::Scripts::Infrastructure {

class IRateMeService {
 public:
  virtual ~IRateMeService() = default;
};

}  // namespace Game::Scripts::Infrastructure
