#pragma once
// INetLevelLoader: has the real-time networking service load a scene by name on this client
// only (players' scenes are not kept in step). The load completes later, with the scene
// layer's scene-loaded event; the answer says whether the load was started.
#include <string>

namespace Game::Scripts::CustomNet {

class INetLevelLoader {
 public:
  virtual ~INetLevelLoader() = default;
  virtual bool LoadLevel(const std::string& sceneName) = 0;
};

}  // namespace Game::Scripts::CustomNet
