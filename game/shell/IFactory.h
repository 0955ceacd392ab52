#pragma once
// IFactory: a factory that the factory container keeps by class, so a level load can clean it
// up and hand the progress record to the readers and writers it owns.
#include <memory>
#include <vector>

namespace Game::Scripts::Infrastructure {
class ISaveProgressReader;
class ISavedProgress;
}  // namespace Game::Scripts::Infrastructure

namespace Game::Scripts::Infrastructure::Factories {

class IFactory {
 public:
  virtual ~IFactory() = default;
  virtual std::vector<std::shared_ptr<ISaveProgressReader>> ProgressReaders() const = 0;
  virtual std::vector<std::shared_ptr<ISavedProgress>> SavedProgresses() const = 0;
  // Forgets what the factory made for the scene being left.
  virtual void Cleanup() = 0;
};

}  // namespace Game::Scripts::Infrastructure::Factories
