#pragma once
// IResetable: a level object put back to its initial state when the character respawns.
namespace Game::Scripts::Level {

class IResetable {
 public:
  virtual ~IResetable() = default;
  virtual void ResetObject() = 0;
};

}  // namespace Game::Scripts::Level
