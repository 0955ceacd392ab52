#pragma once
// TestHelper: the small test overlay the hidden menu's "Test Helper" toggle puts on the
// framework's persistent service object, so it stays across scenes until toggled off. Drawn
// with the debug GUI: a draggable button with the frame rate that opens an information panel
// (scene, time in it, interstitials shown, play time, frame rate) with a time-scale slider, and,
// once errors were logged, a button with their count that opens their list, and one that copies
// them. While the list is open the game's UI event system is off, so a tap on the list closes
// it instead of pressing a game button under it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class EventSystem;
}

namespace ORBEX {

class TestHelper final : public Engine::Behaviour {
 public:
  static constexpr int kRedBelowFps = 15;
  static constexpr int kPlainAboveFps = 49;

  void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);
  // The time scale a slider value sets: steps of 0.5 from 0 to 3.
  static float TimeScaleForSlider(float value);
  // The slider's change: sets the time scale; the first change makes the audio follow it.
  void ChangeTimeScale(float sliderValue);
  // The panel's text for the sampled frame rate: colour tags below 50 fps.
  std::string SystemInfoText() const;
  static std::string FrameRateText(int fps);

  int ErrorsCount() const { return errorsCount; }
  int AdditionalLine() const { return additionalLine; }
  int InterShownCount() const { return interShownCount; }
  int LastFPS() const { return lastFPS; }
  bool IsOpen() const { return open; }
  bool IsErrorsLogOpen() const { return openErrorsLog; }
  const std::string& ErrorsList() const { return errorsList; }
  const std::string& TotalSystemInfo() const { return totalSystemInfo; }
  Engine::Rect MainButtonRect() const { return mainBtnRect; }
  Engine::Rect SliderRect() const;
  Engine::Rect ErrorsButtonRect() const;
  // The main button's text: "Hide" while the panel is open, else the last frame rate.
  std::string MainButtonText() const { return open ? "Hide" : std::to_string(lastFPS); }
  void OpenErrorsLog();
  void CloseErrorsLog();

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kLateUpdate; }
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void OnAdVisibility(bool visible);
  void ReceiveLog(const std::string& message, const std::string& stackTrace, Engine::LogType type);
  void Drag();
  void Sample();
  void Draw();

  Engine::Rect mainBtnRect{};
  Engine::Rect systemInfoRect{};
  Engine::Rect errorContentRect{};
  Engine::Ref<Engine::UI::EventSystem> eventSystem;
  int errorsCount = 0;
  int additionalLine = 0;
  int interShownCount = 0;
  int maxLogLineCount = 55;
  int lastFPS = 0;
  double nextUpdateTime = 0;
  bool open = true;
  bool openErrorsLog = false;
  bool drag = false;
  bool firstChange = false;
  std::string totalSystemInfo;
  std::string errorContent;
  std::string errorsList;
  Engine::Vector2 scrollPosition{0, 0};
  Engine::Vector2 startTouch{0, 0};

  Engine::Delegate<void(const std::string&, const std::string&, Engine::LogType)> _logHandler;
  int _guiHandler = 0;
};

}  // namespace ORBEX
