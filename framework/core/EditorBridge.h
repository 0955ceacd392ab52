#pragma once
// EditorBridge: the editor's services as a player build sees them: no editor, always
// playing, defaults for editor preferences, nothing saved, dialogs answered "cancel".
#include <functional>
#include <string>

#include "engine/core/Application.h"

namespace ORBEX::Utility {

class EditorBridge {
 public:
  static bool isEditor() { return false; }
  static bool isPlaying() { return true; }
  static bool GetBoolEditorPrefs(const std::string&, bool defValue) { return defValue; }
  static int GetIntEditorPrefs(const std::string&, int defValue) { return defValue; }
  static bool DelayCallIfNotPlaying(const std::function<void()>&) { return false; }
  static bool DisplayDialog(const std::string&, const std::string&, const std::string&, const std::string&) {
    return false;
  }
  static Engine::RuntimePlatform GetTargetPlatform() { return Engine::Application::Platform(); }
  static std::string GetApplicationBundle(Engine::RuntimePlatform) { return Engine::Application::Identifier(); }
};

}  // namespace ORBEX::Utility
