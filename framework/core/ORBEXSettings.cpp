/*
 * Keeps the process-wide state behind the project settings, the unlock toggle and the start-up
 * gate. The first call to settings() runs Init, which stores the loaded asset or a default one and
 * then copies its static_awake_initialization into the gate. Until that has happened the gate is
 * open, and Done() does not load the settings itself.
 */
#include "framework/core/ORBEXSettings.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Resources.h"
#include "framework/core/HiddenMenuExtension.h"

namespace ORBEX {
namespace {

struct SettingsState {
  std::shared_ptr<ORBEXSettingsData> container;
  bool unlockedProgress = false;
  bool gateOpen = true;
};

// A function-local static is created at its first use, so the initializers below and those of
// other source files can call this whatever order they run in.
SettingsState& State() {
  static SettingsState state;
  return state;
}

const bool resetWithRuntime = [] {
  Engine::Runtime::AddResetHook([] { State() = SettingsState{}; });
  return true;
}();

void AddUnlockProgressToHiddenMenu(Engine::Transform* parent) {
  HiddenMenuControls::AddToggle(parent, "Unlock progress", ORBEXSettings::isUnlockedProgress(),
                                &ORBEXSettings::ToggleUnlockProgressInHiddenMenu);
}

const bool extension = HiddenMenuExtensions::AddUtility("ORBEX.ORBEXSettings", "AddUnlockProgressToHiddenMenu", 0,
                                                        &AddUnlockProgressToHiddenMenu);

}  // namespace

// The reference points into the shared container, so it must not be kept across another Init or a
// runtime reset, both of which drop that object.
ORBEXSettingsData& ORBEXSettings::settings() {
  if (!State().container) Init();
  return *State().container;
}

void ORBEXSettings::Init() {
  auto loaded = Engine::Resources::Load(
      "ProjectSettings", typeid(ORBEXSettingsData),
      [](const Engine::Object& o) { return dynamic_cast<const ORBEXSettingsData*>(&o) != nullptr; }, /*quiet=*/true);
  State().container = std::dynamic_pointer_cast<ORBEXSettingsData>(loaded);
  // A player never asks to create the asset: whatever went wrong, it runs on the defaults.
  if (!State().container) State().container = std::make_shared<ORBEXSettingsData>();
  AwakeStatic::SetEnabled(State().container->static_awake_initialization);
}

bool ORBEXSettings::AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }
bool ORBEXSettings::isUnlockedProgress() { return State().unlockedProgress; }
void ORBEXSettings::ToggleUnlockProgressInHiddenMenu(bool enabled) { State().unlockedProgress = enabled; }

bool AwakeStatic::enabled() { return State().gateOpen; }
void AwakeStatic::SetEnabled(bool value) { State().gateOpen = value; }
void AwakeStatic::Done(const char*) {
  if (!State().gateOpen) throw SkipAwakeStatic();
}

}  // namespace ORBEX
