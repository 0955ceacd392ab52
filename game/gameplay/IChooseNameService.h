#pragma once
// IChooseNameService: the player's name in the progress record, the name window and the
// event of a newly chosen name.
#include <string>

#include "engine/core/Delegate.h"

namespace Game::Scripts::Infrastructure {

class IChooseNameService {
 public:
  using NameHandler = Engine::Delegate<void(const std::string& name)>;

  virtual ~IChooseNameService() = default;
  virtual std::string GetName() = 0;
  // Opens the name window while the player has no name; otherwise nothing.
  virtual void ShowNamePanel() = 0;
  virtual void AddOnNameChoose(NameHandler handler) = 0;
  virtual void RemoveOnNameChoose(const NameHandler& handler) = 0;
};

}  // namespace Game::Scripts::Infrastructure
