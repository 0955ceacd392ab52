#pragma once
// ORBEXSettings: the project settings of the framework, loaded on first use from the
// resource "ProjectSettings"; without one (or with an unreadable one) the defaults apply.
// AwakeStatic: the start-up gate that the settings' static_awake_initialization switches.
#include <memory>
#include <stdexcept>

#include "framework/core/ORBEXSettingsData.h"

namespace Engine {
class Transform;
}

namespace ORBEX {

class ORBEXSettings {
 public:
  static ORBEXSettingsData& settings();
  static void Init();
  static bool AllowedAssetBundles();
  static bool isUnlockedProgress();
  static void ToggleUnlockProgressInHiddenMenu(bool enabled);
};

class AwakeStatic {
 public:
  class SkipAwakeStatic : public std::runtime_error {
   public:
    SkipAwakeStatic() : std::runtime_error("by ORBEX Settings.") {}
  };
  static bool enabled();
  static void SetEnabled(bool value);
  // Ends the calling start-up hook (throws SkipAwakeStatic) when the gate is closed.
  static void Done(const char* target = nullptr);
};

}  // namespace ORBEX
