#pragma once
// CustomConsole: an in-game viewer of the engine log for test builds. While its object is
// active it collects the messages of the types in Filter (warnings, exceptions and plain
// messages; errors and assertions are left to the test overlay), keeps them as coloured rich
// text in a scrollable panel it builds under its canvas container, and draws a GUI button
// "Console N" that shows or hides the panel. With Collapse on, a message equal to the one
// before it is counted but not repeated in the text. The text is trimmed by its oldest 5000
// characters once it passes 14000, so a long session never grows the panel without bound.
//
// Any thread may log: a message from another thread reaches the panel on the main thread.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Dravik::Debuging {

struct Log {
  std::string Message;
  std::string StackTrace;
  Engine::LogType Type = Engine::LogType::Log;
};

class CustomConsole final : public Engine::Behaviour {
 public:
  static constexpr float MinWidth = 150;  // px: the button's smallest size
  static constexpr float MinHeight = 40;
  static constexpr std::size_t kMaxTextLength = 14000;
  static constexpr std::size_t kTrimLength = 5000;

  bool Collapse() const { return _collapse; }
  void SetCollapse(bool collapse);
  bool Show() const { return Show_; }
  void SetShow(bool show);
  void SetCanvasContainer(Engine::GameObject* container);
  std::vector<Engine::LogType>& Filter() { return _filter; }

  void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);
  void ClearLog();
  const std::vector<Log>& Logs() const { return _logs; }
  // What the builder holds, and what the panel's text shows (the builder as of the last message).
  const std::string& BuilderText() const { return _builder; }
  const std::string& PanelText() const { return _panelText; }

  // The show/hide button's place and text size for the current screen.
  static Engine::Rect GetButtonRect();
  static int ButtonFontSize();
  std::string ButtonText() const;

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AddToBuilder(const Log& log);
  void HandleCollapseChange();
  void BuildPanel();
  void DrawButton();
  void ReceiveLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);

  Engine::Ref<Engine::GameObject> _canvasContainer;
  bool Show_ = false;
  std::vector<Engine::LogType> _filter{Engine::LogType::Warning, Engine::LogType::Exception, Engine::LogType::Log};
  std::vector<Log> _logs;
  std::string _builder;
  std::string _panelText;
  Engine::Ref<Engine::UI::Text> _textUi;
  Engine::Ref<Engine::UI::Toggle> _collapseToggle;
  bool _collapse = false;

  Engine::Delegate<void(const std::string&, const std::string&, Engine::LogType)> _logHandler;
  int _guiHandler = 0;
};

}  // namespace Dravik::Debuging
