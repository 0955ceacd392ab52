#include "framework/core/Utils.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/scene/PlayerPrefs.h"
#include "framework/core/CatchedException.h"
#include "framework/core/NextFrameCall.h"

namespace ORBEX {
namespace {

// 100-ns ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
constexpr std::uint64_t kLocalKindBit = 0x8000000000000000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;

}  // namespace

void Utils::LogException(const std::exception& e, const std::string& prefix) { CatchedException::Log(prefix, e); }

std::string Utils::GetUID() {
  if (Engine::PlayerPrefs::HasKey("UID")) return Engine::PlayerPrefs::GetString("UID");
  std::string uid = Engine::Guid::NewGuid();
  Engine::PlayerPrefs::SetString("UID", uid);
  NextFrameCall::SavePrefs();
  return uid;
}

std::string Utils::TimeStampText(std::chrono::system_clock::time_point moment) {
  auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
  std::uint64_t ticks = static_cast<std::uint64_t>(since / 100 + kUnixEpochTicks) & kTicksMask;
  return std::to_string(static_cast<std::int64_t>(ticks | kLocalKindBit));
}

bool Utils::TryParseTimeStamp(const std::string& text, std::chrono::system_clock::time_point& out) {
  if (text.empty()) return false;
  std::size_t used = 0;
  long long value = 0;
  try {
    value = std::stoll(text, &used);
  } catch (...) {
    return false;
  }
  if (used != text.size()) return false;
  std::int64_t ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(value) & kTicksMask);
  out = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds((ticks - kUnixEpochTicks) * 100)));
  return true;
}

void Utils::SetCurrentTimeToPref(const std::string& prefKey) {
  Engine::PlayerPrefs::SetString(prefKey, TimeStampText(std::chrono::system_clock::now()));
  NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(const std::string& prefKey, int days, bool defVal) {
  return HasTimePassed(prefKey, std::chrono::hours(24) * days, defVal);
}

bool Utils::HasTimePassed(const std::string& prefKey, std::chrono::system_clock::duration delay, bool defVal) {
  std::chrono::system_clock::time_point stored;
  if (!TryParseTimeStamp(Engine::PlayerPrefs::GetString(prefKey, ""), stored)) return defVal;
  return std::chrono::system_clock::now() > stored + delay;
}

std::string Utils::UnencodeHtml(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t at = text.find("&#", i);
    if (at == std::string::npos) break;
    std::size_t end = text.find(';', at);
    if (end == std::string::npos) break;
    out.append(text, i, at - i);
    i = end + 1;
  }
  out.append(text, i, std::string::npos);
  return out;
}

float Utils::CalcMultiplier(float current, float target, float duration) {
  return duration == 0 ? 0.0f : std::fabs(target - current) / duration;
}

float Utils::CalcMultiplier(Engine::Vector3 current, Engine::Vector3 target, float duration) {
  return duration == 0 ? 0.0f : Engine::Vector::Distance(current, target) / duration;
}

bool Utils::EqualsIgnoreCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace ORBEX
