#pragma once
// InAppUpdateAndroid: the update check through the device's update plug-in. The plug-in
// calls this listener from its own thread; it only forwards to the loadable, which hands the
// values over safely.
#include <memory>
#include <mutex>

#include "engine/sdk/JavaValue.h"
#include "framework/logic/InAppUpdate.h"

namespace ORBEX::Services {

class InAppUpdateAndroid : public InAppUpdate::IPlatform,
                           public Engine::Sdk::JavaProxy,
                           public std::enable_shared_from_this<InAppUpdateAndroid> {
 public:
  // Made by std::make_shared: the plug-in holds the listener while it may call back.
  static constexpr const char* package = "com.orbexplugins.appupdate.";

  InAppUpdateAndroid();
  void CheckForUpdates(InAppUpdateLoadable& loadable) override;
  void Invoke(const std::string& method, const std::vector<Engine::Sdk::JavaValue>& args) override;

 private:
  std::mutex _mutex;  // guards _loadable against a callback racing the check
  std::weak_ptr<InAppUpdateLoadable> _loadable;
};

}  // namespace ORBEX::Services
