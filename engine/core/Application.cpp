/*
 * Gives static access to the application, screen and device state that belongs to the current
 * Runtime. Nearly every getter and setter goes through S(), so no state lives in these classes,
 * and a different current Runtime means different answers. The profile folder and the device
 * identifier are made on first use and then kept in that state. The folder getters under the
 * profile also create what they name, so calling them touches the disk.
 */
#include "engine/core/Application.h"

#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/core/FreshFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// Looked up afresh on each call; do not keep the reference beyond the life of its Runtime.
ApplicationState& S() { return Runtime::Current().AppState(); }

// Serves both directions, name to platform and back, so a new platform needs just one entry here.
constexpr struct {
  RuntimePlatform platform;
  const char* name;
} kPlatformNames[] = {
    {RuntimePlatform::Android, "Android"},         {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"}, {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},     {RuntimePlatform::Editor, "Editor"},
};

}  // namespace

const char* RuntimePlatformName(RuntimePlatform platform) {
  for (const auto& entry : kPlatformNames)
    if (entry.platform == platform) return entry.name;
  // A value missing from the table is reported as Android too, so a forgotten entry shows up as a
  // wrong name, not as an error.
  return "Android";
}

// The match is exact, including case: "android" is refused. `out` is left alone on failure.
bool TryParseRuntimePlatform(std::string_view name, RuntimePlatform& out) {
  for (const auto& entry : kPlatformNames)
    if (name == entry.name) {
      out = entry.platform;
      return true;
    }
  return false;
}

RuntimePlatform Application::Platform() { return S().settings.platform; }
bool Application::IsMobilePlatform() {
  return Platform() == RuntimePlatform::Android || Platform() == RuntimePlatform::IPhonePlayer;
}
bool Application::IsEditor() { return Platform() == RuntimePlatform::Editor; }
// The editor counts as a development build whatever the setting says.
bool Application::IsDevelopmentBuild() { return S().settings.developmentBuild || IsEditor(); }
const std::string& Application::Identifier() { return S().settings.identifier; }
const std::string& Application::Version() { return S().settings.version; }
const std::string& Application::ProductName() { return S().settings.productName; }

std::string Application::ProfilePath() {
  // Taken by reference, so the folder made below is stored in the settings and later calls return
  // the same one.
  auto& settings = S().settings;
  if (settings.profileDir.empty()) {
    // Tests that name no profile get a private temporary one, removed with the runtime.
    settings.profileDir = MakeFreshFolder("towerclimb-profile-").string();
    Runtime::Current().AddTemporaryFolder(settings.profileDir);
  }
  std::error_code ec;
  // Repeated on every call, which brings back a folder deleted in the meantime. A failure is not
  // reported; the path is returned all the same.
  std::filesystem::create_directories(settings.profileDir, ec);
  return settings.profileDir;
}

// Creates the folder if it is missing and ignores errors, so a returned path does not prove that
// the folder exists.
static std::string SubFolder(const std::string& base, const char* name) {
  std::filesystem::path p = std::filesystem::path(base) / name;
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  return p.string();
}

std::string Application::PersistentDataPath() { return SubFolder(ProfilePath(), "persistent"); }
std::string Application::TemporaryCachePath() { return SubFolder(ProfilePath(), "cache"); }
// Only composes the path, unlike the two above: a data folder "data" gives "data/streaming", which
// must already be there.
std::string Application::StreamingAssetsPath() { return (std::filesystem::path(DataPath()) / "streaming").string(); }
std::string Application::DataPath() { return S().settings.dataDir; }

NetworkReachability Application::InternetReachability() { return S().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { S().reachability = reachability; }

// Every address is recorded and logged, even an empty one or in headless mode, so OpenedUrls shows
// what was asked for. Only the desktop call depends on the two conditions.
void Application::OpenURL(const std::string& url) {
  S().openedUrls.push_back(url);
  Log::Info("Open URL: " + url);
  if (!S().settings.headless && !url.empty()) Runtime::Current().OpenUrlOnDesktop(url);
}
const std::vector<std::string>& Application::OpenedUrls() { return S().openedUrls; }

void Application::Quit() {
  Runtime& rt = Runtime::Current();
  // Once a quit has been requested, further calls do nothing, so the quit message is not sent
  // again.
  if (rt.QuitRequested()) return;
  // Sent before the request is made, so whoever receives it runs while QuitRequested does not yet
  // report this call.
  rt.SendApplicationQuit();
  rt.RequestQuit();
}
// Reads a flag of its own, which Quit above does not set directly.
bool Application::IsQuitting() { return S().isQuitting; }
int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::RunInBackground() { return S().runInBackground; }
void Application::SetRunInBackground(bool value) { S().runInBackground = value; }
bool Application::IsFocused() { return S().isFocused; }
const std::string& Application::SystemLanguage() { return S().settings.systemLanguage; }
std::string Application::ClipboardText() { return S().clipboard; }
void Application::SetClipboardText(std::string text) { S().clipboard = std::move(text); }

int Screen::Width() { return S().settings.screenWidth; }
int Screen::Height() { return S().settings.screenHeight; }
float Screen::Dpi() { return S().settings.dpi; }
Rect Screen::SafeArea() {
  Rect area = S().safeArea;
  // An area without width or height stands for the whole screen, worked out at the time of the
  // call: at 1080 by 1920 it gives {0, 0, 1080, 1920} and follows SetSize. An area that was set is
  // returned unchanged, even after the size changes.
  if (area.width <= 0 || area.height <= 0) return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
  return area;
}
void Screen::SetSafeArea(Rect area) { S().safeArea = area; }
void Screen::SetSize(int width, int height) {
  S().settings.screenWidth = width;
  S().settings.screenHeight = height;
}
ScreenOrientation Screen::Orientation() { return S().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { S().orientation = orientation; }
bool Screen::AutorotateToPortrait() { return S().autorotateToPortrait; }
bool Screen::AutorotateToPortraitUpsideDown() { return S().autorotateToPortraitUpsideDown; }
bool Screen::AutorotateToLandscapeLeft() { return S().autorotateToLandscapeLeft; }
bool Screen::AutorotateToLandscapeRight() { return S().autorotateToLandscapeRight; }
void Screen::SetAutorotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
  auto& s = S();
  s.autorotateToPortrait = portrait;
  s.autorotateToPortraitUpsideDown = portraitUpsideDown;
  s.autorotateToLandscapeLeft = landscapeLeft;
  s.autorotateToLandscapeRight = landscapeRight;
}
int Screen::SleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }

std::string SystemInfo::DeviceModel() { return "towerclimb desktop"; }
std::string SystemInfo::DeviceName() {
  char name[256] = {};
  // One byte less than the buffer is offered, so the last stays zero: POSIX leaves open whether a
  // name cut short is terminated.
  return ::gethostname(name, sizeof(name) - 1) == 0 ? std::string(name) : std::string("device");
}
std::string SystemInfo::OperatingSystem() { return "Linux"; }
std::string SystemInfo::DeviceUniqueIdentifier() {
  // A reference, so the new identifier is stored and stays the same for the life of this state.
  auto& id = S().deviceUniqueIdentifier;
  if (id.empty()) id = Guid::NewGuid();
  return id;
}
int SystemInfo::SystemMemorySize() {
  long pages = ::sysconf(_SC_PHYS_PAGES), size = ::sysconf(_SC_PAGE_SIZE);
  // Widened before multiplying, as the byte count can exceed a 32-bit long. Shifting by 20 gives
  // MiB: 2097152 pages of 4096 bytes make 8192. sysconf returns -1 on failure, which ends up as 0
  // here.
  return pages > 0 && size > 0 ? static_cast<int>((static_cast<long long>(pages) * size) >> 20) : 0;
}
// The standard library may return 0 when the count is unknown, so callers should not divide by it
// unchecked.
int SystemInfo::ProcessorCount() { return static_cast<int>(std::thread::hardware_concurrency()); }

}  // namespace Engine
