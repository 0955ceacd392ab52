#include "framework/logic/InAppUpdate.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/sdk/JavaBridge.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/StartupHooks.h"
#include "framework/logic/InAppUpdateAndroid.h"
#include "framework/logic/InAppUpdateLoadable.h"

namespace ORBEX::Services {
namespace {

const bool hook = StartupHooks::Register(StartupPhase::BeforeSceneLoad, "InAppUpdate.Init",
                                         [] { InAppUpdate::Init(); });

}  // namespace

void InAppUpdate::Init() {
  // Only the Android build has the update plug-in; elsewhere the check would only log a failure.
  if (Utility::EditorBridge::isEditor() || !Engine::Sdk::JavaBridge::IsAvailable()) return;
  // The plug-in answers from its own thread after real time, which a run on the virtual clock
  // (tests and scripted runs) cannot wait for in a repeatable number of frames.
  if (Engine::Runtime::Current().Options().virtualClock) return;
  SceneManagement::SceneLoaderBase::AddLoadable(
      std::make_shared<InAppUpdateLoadable>(std::make_shared<InAppUpdateAndroid>()));
}

}  // namespace ORBEX::Services
