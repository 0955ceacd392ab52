/*
 * Starts an update check by passing itself to the plug-in as the listener, then turns the
 * plug-in's named callbacks into calls on the loadable. The loadable is held weakly, so a late
 * callback cannot keep it alive.
 */
#include "framework/logic/InAppUpdateAndroid.h"

#include <stdexcept>

#include "engine/sdk/JavaBridge.h"
#include "framework/logic/InAppUpdateLoadable.h"

namespace ORBEX::Services {

using Engine::Sdk::JavaValue;

InAppUpdateAndroid::InAppUpdateAndroid() : JavaProxy(std::string(package) + "AppUpdateListener") {}

void InAppUpdateAndroid::CheckForUpdates(InAppUpdateLoadable& loadable) {
  {
    // The target is stored before the bridge call, so a callback that arrives while the check is
    // still starting already finds it.
    std::lock_guard lock(_mutex);
    _loadable = loadable.weak_from_this();
  }
  std::shared_ptr<Engine::Sdk::JavaProxy> proxy = shared_from_this();
  if (!Engine::Sdk::JavaBridge::CallStatic(std::string(package) + "AppUpdateBridge", "check", {JavaValue{proxy}}))
    throw std::runtime_error("the update bridge refused the check");
}

void InAppUpdateAndroid::Invoke(const std::string& method, const std::vector<JavaValue>& args) {
  std::shared_ptr<InAppUpdateLoadable> loadable;
  {
    std::lock_guard lock(_mutex);
    loadable = _loadable.lock();
  }
  if (!loadable) return;
  // The byte reports need exactly one 64-bit integer argument; a byte report without it, or an
  // unknown method name, is ignored.
  const std::int64_t* bytes = args.size() == 1 ? std::get_if<std::int64_t>(&args[0]) : nullptr;
  if (method == "onSkippedAppUpdate") loadable->onSkippedAppUpdate();
  else if (method == "onFailedAppUpdate") loadable->onFailedAppUpdate();
  else if (method == "onBeginLoadAppUpdate" && bytes) loadable->onBeginLoadAppUpdate(*bytes);
  else if (method == "onLoadProgressAppUpdated" && bytes) loadable->onLoadProgressAppUpdated(*bytes);
}

}  // namespace ORBEX::Services
