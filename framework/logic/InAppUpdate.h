#pragma once
// InAppUpdate: hands the device's update plug-in an update check at start-up; the first
// scene transition waits for its loadable (InAppUpdateLoadable) before its target scene.
namespace ORBEX::Services {

class InAppUpdateLoadable;

class InAppUpdate {
 public:
  // The platform side of an update check; it reports back through the loadable's callbacks.
  class IPlatform {
   public:
    virtual ~IPlatform() = default;
    virtual void CheckForUpdates(InAppUpdateLoadable& loadable) = 0;
  };

  // Start-up hook before the first scene: where the Android plug-in exists and the game runs
  // on the real clock, registers the update loadable over it with the scene loader.
  static void Init();
};

}  // namespace ORBEX::Services
