#pragma once
// Extensions of the hidden developer menu: operations that modules register at static
// initialisation, by kind and priority (highest first). The menu calls them when it builds
// its page; one that throws is logged as "Hidden menu attach <Kind> extension failed.
// Target: <Class>.<Operation>" and the others of its kind still run.
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class RectTransform;
}

namespace ORBEX {

enum class HiddenMenuExtension { BuildInfo = 0, Utility = 1, GUILine = 2, GUIBlock = 3, OnClosed = 4 };
const char* HiddenMenuExtensionName(HiddenMenuExtension kind);

class HiddenMenuExtensions {
 public:
  using BuildInfoFn = std::function<void(std::string& text)>;
  using ParentFn = std::function<void(Engine::Transform* parent)>;
  using BlockFn = std::function<float(Engine::UI::RectTransform* content, float height)>;
  using ClosedFn = std::function<void()>;

  static bool AddBuildInfo(std::string owner, std::string name, int priority, BuildInfoFn fn);
  static bool AddUtility(std::string owner, std::string name, int priority, ParentFn fn);
  static bool AddGUILine(std::string owner, std::string name, int priority, ParentFn fn);
  static bool AddGUIBlock(std::string owner, std::string name, int priority, BlockFn fn);
  static bool AddOnClosed(std::string owner, std::string name, int priority, ClosedFn fn);

  struct Entry {
    HiddenMenuExtension kind;
    std::string owner;  // full name of the declaring class
    std::string name;
    int priority = 0;
    BuildInfoFn buildInfo;
    ParentFn parent;
    BlockFn block;
    ClosedFn closed;
  };
  // The entries of one kind, highest priority first (registration order among equals).
  static std::vector<const Entry*> Collect(HiddenMenuExtension kind);

  static void CallBuildInfo(std::string& text);
  // Calls every utility with the row that `rowFor(added)` gives, `added` counting the ones
  // before it that succeeded: a failed control leaves no gap in the rows.
  static void CallUtility(const std::function<Engine::Transform*(int index)>& rowFor);
  // Returns the number of lines that were added successfully.
  static int CallGUILine(Engine::Transform* column);
  static float CallGUIBlock(Engine::UI::RectTransform* content, float height);
  static void CallOnClosed();
};

// The controls extensions add: code-built UI toggles (CanvasConstructor) unless a factory
// was installed in their place.
class HiddenMenuControls {
 public:
  using ToggleFactory = std::function<void(Engine::Transform*, const std::string&, bool, std::function<void(bool)>)>;
  static void AddToggle(Engine::Transform* parent, const std::string& label, bool isOn,
                        std::function<void(bool)> changed);
  static void SetToggleFactory(ToggleFactory factory);
};

}  // namespace ORBEX
