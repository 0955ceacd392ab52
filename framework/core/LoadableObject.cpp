/*
 * Runs a loadable's work and lets scene transitions wait for it. A load starts at once through
 * LoadAsync, or the object is queued with SceneLoaderBase, which later takes an enumerator from
 * GetEnumerator: a DefaultLoader for a fresh load, a plain wait for one already started.
 * _loadPrepared and _isDone tie the two routes together; the loader's first step sets one, its end
 * or early destruction the other. The remaining code checks identifiers as https addresses and
 * formats byte counts.
 */
#include "framework/core/LoadableObject.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/ORBEXDebug.h"
#include "framework/core/SceneLoaderBase.h"
#include "framework/core/TransitionHandler.h"
#include "framework/core/Utils.h"

namespace ORBEX {
namespace {

using SceneManagement::SceneLoaderBase;

void LogError(const std::string& message) {
  Utility::ORBEXDebugExtensions::Error(Utility::ORBEXDebug::SceneLoader, message);
}

// Plain ASCII ranges, so the answer does not depend on the C locale as std::isalpha's would.
bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHostName(std::string_view host) {
  if (host.empty()) return false;
  if (host.front() == '[') {  // an IPv6 literal
    if (host.size() < 3 || host.back() != ']') return false;
    return std::all_of(host.begin() + 1, host.end() - 1,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
  }
  if (host.front() == '.' || host.front() == '-') return false;
  return std::all_of(host.begin(), host.end(), [](char c) {
    return IsAsciiAlpha(c) || IsAsciiDigit(c) || c == '-' || c == '.' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;  // international names
  });
}

// The five-digit limit is tested before std::stoi, so the conversion cannot overflow: "99999" is
// converted and then fails the range test, while a longer run of digits never gets that far.
bool IsPort(std::string_view port) {
  if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), IsAsciiDigit)) return false;
  return std::stoi(std::string(port)) <= 65535;
}

// scheme "://" [userinfo "@"] host [":" port] [path, query, fragment], without blanks or
// control characters anywhere.
bool IsAbsoluteHttpsAddress(std::string_view text) {
  constexpr std::string_view separator = "://";
  const std::size_t schemeEnd = text.find(separator);
  if (schemeEnd == std::string_view::npos) return false;
  if (!Utils::EqualsIgnoreCase(std::string(text.substr(0, schemeEnd)), "https")) return false;
  // The cast matters where char is signed: without it the bytes of international names would be
  // negative and count as control characters.
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; }))
    return false;
  std::string_view rest = text.substr(schemeEnd + separator.size());
  // The authority is cut off first, so that an '@' or ':' in the path or query is not taken for
  // user info or a port.
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  const std::size_t colon = authority.rfind(':');
  // A colon with a ']' after it belongs to an IPv6 literal. "[::1]" is therefore all host, while
  // "[::1]:443" splits into host "[::1]" and port "443". A colon with nothing behind it fails, as
  // IsPort refuses an empty text.
  if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
    if (!IsPort(authority.substr(colon + 1))) return false;
    host = authority.substr(0, colon);
  }
  return IsHostName(host);
}

// Two decimals with halves to even on the hundredths, printed in the shortest form.
std::string RoundedText(double value) {
  // std::nearbyint follows the current rounding mode, by default halves to even: 0.125 becomes
  // 12.5, then 12, then 0.12.
  const double rounded = std::nearbyint(value * 100.0) / 100.0;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace

// The default loader: marks the load started, runs the subclass's work to its end, then
// marks it done (unless a subclass took the start back meanwhile). A loader that goes away
// before that (its work threw, or the routine that ran it was stopped) leaves the load over
// too, as failed: nothing would ever finish it, and whoever waits for it must not wait for ever.
class LoadableObject::DefaultLoader : public IEnumerator {
 public:
  explicit DefaultLoader(LoadableObjectPtr owner) : _owner(std::move(owner)) {}
  // A loader that was made but never stepped changes nothing, so the loadable can still be started
  // by another one.
  ~DefaultLoader() override {
    if (!_started || !_owner->_loadPrepared || _owner->_isDone) return;
    LogError("Loadable " + _owner->_identifier + " ended without finishing; it is marked as failed.");
    _owner->_isDone = true;
  }
  bool MoveNext() override {
    // The flags are set before GetInstruction because that call may throw. The destructor then
    // sees a started, unfinished load and marks it as failed; with the flags set later it would
    // return early and waiters would hang.
    if (!_started) {
      _started = true;
      _owner->_isDone = false;
      _owner->_loadPrepared = true;
      _current.nested = _owner->GetInstruction();
      return true;
    }
    // Reached once the nested work has ended; clearing the value lets go of the instruction.
    _current = {};
    if (_owner->_loadPrepared) _owner->_isDone = true;
    return false;
  }
  YieldValue Current() const override { return _current; }

 private:
  LoadableObjectPtr _owner;
  bool _started = false;
  YieldValue _current;
};

LoadableObjectPtr LoadableObject::LoadOnZeroScene() {
  if (_isDone) {
    LogError("LoadableObject already loaded, but you try call LoadOnZeroScene().");
    return Self();
  }
  // A load that is already running is not started again here, only queued, so that the next
  // transition waits for it.
  if (!_loadPrepared &&
      (!Utility::EditorBridge::isPlaying() || SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene))
    LoadAsync();
  SceneLoaderBase::AddLoadable(Self());
  return Self();
}

LoadableObjectPtr LoadableObject::LoadForNextScene() {
  if (_isDone) {
    LogError("LoadableObject already loaded, but you try call LoadForNextScene().");
    return Self();
  }
  SceneLoaderBase::AddLoadable(Self());
  return Self();
}

LoadableObjectPtr LoadableObject::LoadAsync() {
  // Repeated calls do nothing, because the loader's first step sets _loadPrepared.
  if (_isDone || _loadPrepared) return Self();
  _loadMode = modeLoadAsync;
  CoroutineHandler::Start(RunEnumerator(std::make_shared<DefaultLoader>(Self()), "Loadable"));
  return Self();
}

LoadableObjectPtr LoadableObject::SetNecessaryFor(const std::set<std::string>& necessary_for_scenes) {
  if (_isDone) return Self();
  const SceneManagement::TransitionPtr transition = SceneLoaderBase::GetTransitionHandler();
  // If the running transition already leads to a needed scene, the loadable joins it directly and
  // an offer from an earlier call is withdrawn. Otherwise it becomes an offer on the first call,
  // and later calls only replace the set of scenes.
  if (transition && (necessary_for_scenes.empty() || necessary_for_scenes.contains(transition->target_scene()))) {
    SceneLoaderBase::AddLoadable(Self());
    if (_dependent_scenes) SceneLoaderBase::RemoveOffer(static_cast<ISceneOffer*>(this));
  } else if (!_dependent_scenes) {
    SceneLoaderBase::AddOffer(Self());
  }
  // Assigned last, since both branches above read the old value to tell whether there was an
  // earlier call.
  _dependent_scenes = necessary_for_scenes;
  return Self();
}

LoadableObjectPtr LoadableObject::ClearNecessaryAll() {
  if (_isDone) return Self();
  LoadableObjectPtr self = Self();  // removing may drop the last other owner
  SceneLoaderBase::RemoveOffer(static_cast<ISceneOffer*>(this));
  SceneLoaderBase::RemoveLoadable(self);
  _dependent_scenes.reset();
  return self;
}

bool LoadableObject::IsValidURL() const { return IsAbsoluteHttpsAddress(_identifier); }

EnumeratorPtr LoadableObject::GetEnumerator() {
  _loadMode = modeLoadForNextScene;
  // If the early load has already finished, this wait ends on its first step.
  if (_loadPrepared) return std::make_shared<WaitUntilDone>(Self());
  return std::make_shared<DefaultLoader>(Self());
}

std::string LoadableObject::GetProgressBytesString() const {
  if (_content_length == 0) return {};
  const float loaded = progress() * static_cast<float>(_content_length);
  return BytesToString(static_cast<std::int64_t>(loaded), _content_length);
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
  // The unit comes from the total as a float, so a total just below a power of 1024 that
  // rounds up to it already takes the larger unit.
  int unit = 0;
  if (total > 0) {
    const double asFloat = static_cast<float>(total);
    // Narrowing to float lifts a quotient that the double logarithms leave a hair below a whole
    // number, so exact powers of 1024 reach their own unit.
    const auto exponent = static_cast<float>(std::log(asFloat) / std::log(1024.0));
    unit = std::max(0, static_cast<int>(std::floor(exponent)));
  }
  const double scale = std::pow(1024.0, unit);
  static constexpr const char* units[] = {"b", "Kb", "Mb", "Gb"};
  const char* name = unit >= 1 && unit <= 3 ? units[unit] : units[0];
  return RoundedText(static_cast<double>(current) / scale) + "/" + RoundedText(static_cast<double>(total) / scale) +
         " " + name;
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
  // Reloading the current scene queues nothing. The reply is Skipped even after queueing, because
  // this offer has nothing to show.
  if (current_scene != target_scene && _dependent_scenes &&
      (_dependent_scenes->empty() || _dependent_scenes->contains(target_scene)))
    SceneLoaderBase::AddLoadable(Self());
  return OfferReply::Skipped;
}

float LoadableObject::LoadableEnumerator::progress() const {
  // The phase comes from the game clock, not from the start of the load, so the bar may begin
  // midway: at 5 s the value is 1.5 cycles, shown as 0.5.
  const auto cycles = static_cast<float>(Engine::Time::GameTime() * 0.3);
  return Engine::Mathf::Clamp01(cycles - std::floor(cycles));
}

}  // namespace ORBEX
