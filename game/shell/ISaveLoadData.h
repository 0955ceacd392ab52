#pragma once
// ISaveLoadData: a record kept in a file of its own under the persistent-data folder.
#include <string>

namespace Game::Scripts::Infrastructure {

class ISaveLoadData {
 public:
  virtual ~ISaveLoadData() = default;
  // The file's name below the persistent-data folder, starting with "/".
  virtual std::string SaveDataPath() const = 0;
};

}  // namespace Game::Scripts::Infrastructure
