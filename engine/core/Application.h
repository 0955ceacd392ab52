#pragma once
// Application, Screen and SystemInfo: what the platform tells the game about itself. The
// values live in the current runtime (settable by tests and the command line); by default
// the game runs as a phone (Android) in a landscape screen.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

namespace Engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, Editor };
const char* RuntimePlatformName(RuntimePlatform platform);
bool TryParseRuntimePlatform(std::string_view name, RuntimePlatform& out);

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Settings that a run starts with (command line, tests).
struct ApplicationSettings {
  RuntimePlatform platform = RuntimePlatform::Android;
  bool developmentBuild = false;
  std::string identifier = "com.orbex.towerclimb";
  std::string version = "1.0.0";
  std::string productName = "towerclimb";
  std::string profileDir;        // preferences, logs, persistent data; empty = a temporary folder
  std::string dataDir = "data";  // resources, scenes and settings assets
  std::string systemLanguage = "English";
  int screenWidth = 1280;
  int screenHeight = 720;
  float dpi = 160.0f;
  bool headless = true;
};

struct ApplicationState {
  ApplicationSettings settings;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::vector<std::string> openedUrls;
  int targetFrameRate = -1;
  int sleepTimeout = -2;  // SystemIdleTimeout
  bool runInBackground = false;
  bool isFocused = true;
  bool isQuitting = false;
  Rect safeArea{0, 0, 0, 0};  // zero size: the whole screen
  std::string clipboard;
  std::string deviceUniqueIdentifier;
  // The game is made for landscape phones: it turns between the two landscape sides only.
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  bool autorotateToPortrait = false;
  bool autorotateToPortraitUpsideDown = false;
  bool autorotateToLandscapeLeft = true;
  bool autorotateToLandscapeRight = true;
};

class Application {
 public:
  static RuntimePlatform Platform();
  static bool IsMobilePlatform();
  static bool IsEditor();
  static bool IsDevelopmentBuild();
  static const std::string& Identifier();
  static const std::string& Version();
  static const std::string& ProductName();
  static std::string PersistentDataPath();   // <profile>/persistent
  static std::string TemporaryCachePath();   // <profile>/cache
  static std::string StreamingAssetsPath();  // <data>/streaming
  static std::string DataPath();             // <data>
  static std::string ProfilePath();
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
  // Recorded (tests read OpenedUrls) and logged; windowed runs also hand it to the desktop.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& OpenedUrls();
  static void Quit();
  static bool IsQuitting();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool RunInBackground();
  static void SetRunInBackground(bool value);
  static bool IsFocused();
  static const std::string& SystemLanguage();
  static std::string ClipboardText();
  static void SetClipboardText(std::string text);
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  static Rect SafeArea();  // the whole screen unless a safe area was set
  static void SetSafeArea(Rect area);
  static void SetSize(int width, int height);  // the window reports its size here
  static int SleepTimeout();
  static void SetSleepTimeout(int value);
  static ScreenOrientation Orientation();
  static void SetOrientation(ScreenOrientation orientation);
  // The sides the screen may turn to on its own.
  static bool AutorotateToPortrait();
  static bool AutorotateToPortraitUpsideDown();
  static bool AutorotateToLandscapeLeft();
  static bool AutorotateToLandscapeRight();
  static void SetAutorotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);
};

class SystemInfo {
 public:
  static std::string DeviceModel();
  static std::string DeviceName();
  static std::string OperatingSystem();
  static std::string DeviceUniqueIdentifier();
  static int SystemMemorySize();  // MiB
  static int ProcessorCount();
};

}  // namespace Engine
