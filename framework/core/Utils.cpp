/*
 * Holds the bodies of the helpers that are not templates: exception logging, values kept in
 * PlayerPrefs, text functions, small calculations and a fade for canvas groups. The functions keep
 * no state of their own; what must last is written to PlayerPrefs by GetUID and
 * SetCurrentTimeToPref, which then ask NextFrameCall for a save. TimeStampText and
 * TryParseTimeStamp are the two directions of one format, so a change to either must be matched in
 * the other or HasTimePassed can no longer read stored stamps.
 */
#include "framework/core/Utils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/io/DateTime.h"
#include "engine/io/Md5.h"
#include "engine/render/Camera.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/CatchedException.h"
#include "framework/core/NextFrameCall.h"

namespace ORBEX {
void Utils::LogException(const std::exception& e, const std::string& prefix) { CatchedException::Log(prefix, e); }
void Utils::LogUnknownException(const std::string& prefix) { CatchedException::LogCurrent(prefix); }

std::string Utils::GetUID() {
  if (Engine::PlayerPrefs::HasKey("UID")) return Engine::PlayerPrefs::GetString("UID");
  std::string uid = Engine::Guid::NewGuid();
  Engine::PlayerPrefs::SetString("UID", uid);
  NextFrameCall::SavePrefs();
  return uid;
}

std::string Utils::TimeStampText(std::int64_t utcTicks) {
  return std::to_string(Engine::DateTime(utcTicks, Engine::DateTimeKind::Utc).ToLocalTime().ToBinary());
}

bool Utils::TryParseTimeStamp(const std::string& text, std::int64_t& utcTicks) {
  if (text.empty()) return false;
  std::size_t used = 0;
  long long value = 0;
  // stoll throws both for text without a number and for a value out of range; either way the text
  // is no stamp.
  try {
    value = std::stoll(text, &used);
  } catch (...) {
    return false;
  }
  // stoll stops at the first character that does not fit: "12ab" gives 12 with 2 of 4 characters
  // used, and is refused here.
  if (used != text.size()) return false;
  utcTicks = Engine::DateTime::FromBinary(value).ToUniversalTime().Ticks();
  return true;
}

void Utils::SetCurrentTimeToPref(const std::string& prefKey) {
  Engine::PlayerPrefs::SetString(prefKey, TimeStampText(Engine::DateTime::UtcNow().Ticks()));
  NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(const std::string& prefKey, int days, bool defVal) {
  return HasTimePassed(prefKey, std::chrono::hours(24) * days, defVal);
}

bool Utils::HasTimePassed(const std::string& prefKey, std::chrono::seconds delay, bool defVal) {
  std::int64_t stored = 0;
  // A missing key reads as empty text, which the parser refuses, so defVal answers for missing and
  // malformed stamps alike.
  if (!TryParseTimeStamp(Engine::PlayerPrefs::GetString(prefKey, ""), stored)) return defVal;
  // The delay is converted to 100-ns ticks, so 60 seconds add 600,000,000; the comparison is
  // strict, so the exact moment does not yet count as passed.
  return Engine::DateTime::UtcNow().Ticks() > stored + delay.count() * Engine::DateTime::TicksPerSecond;
}

std::string Utils::Md5Sum(const std::string& text) { return Engine::Md5::Hex(text); }

std::string Utils::UnencodeHtml(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t at = text.find("&#", i);
    if (at == std::string::npos) break;
    std::size_t end = text.find(';', at);
    if (end == std::string::npos) break;
    // For "a&#39;b" the reference spans positions 1 to 5, so "a" is copied, i becomes 6 and the
    // result is "ab".
    out.append(text, i, at - i);
    i = end + 1;
  }
  out.append(text, i, std::string::npos);
  return out;
}

float Utils::CalcMultiplier(float current, float target, float duration) {
  // The result is a speed: from 2 to 5 in 1.5 seconds gives 2 per second. A zero duration gives 0
  // instead of a division by zero.
  return duration == 0 ? 0.0f : std::fabs(target - current) / duration;
}

float Utils::CalcMultiplier(Engine::Vector3 current, Engine::Vector3 target, float duration) {
  return duration == 0 ? 0.0f : Engine::Vector::Distance(current, target) / duration;
}

float Utils::GetClipLength(const Engine::Animator& animator, const std::string& clipName) {
  if (const auto& controller = animator.RuntimeAnimatorController())
    for (const auto& clip : controller->AnimationClips())
      if (clip && clip->Name() == clipName) return clip->Length();
  Engine::Log::Error("Animator [" + animator.Name() + "] have no clip with name: " + clipName);
  return 0;
}

bool Utils::EqualsIgnoreCase(const std::string& a, const std::string& b) {
  // Sizes are compared first because this form of std::equal takes no end for b and would read
  // past a shorter one.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values other than EOF, which a plain char can hold,
           // hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

float Utils::GetAspectDelta(float min_aspect, float max_aspect) {
  Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return 0;
  float lo = std::min(min_aspect, max_aspect), hi = std::max(min_aspect, max_aspect);
  if (lo == hi) return camera->Aspect() >= hi ? 1.0f : 0.0f;  // a step instead of a division by zero
  float c = std::clamp(camera->Aspect(), lo, hi);
  // With bounds 1.2 and 1.6 and an aspect of 1.4 this is (0.875 - 0.75) / 0.25 = 0.5, halfway
  // between them.
  return (c / hi - lo / hi) / (1 - lo / hi);
}

Engine::Routine Utils::FadeAction(Engine::Ref<Engine::UI::CanvasGroup> group, float target, float duration,
                                  std::function<void()> callback, bool toggle_object) {
  if (!group) {
    Engine::Log::Error("FadeAction: the canvas group no longer exists");
    co_return;
  }
  target = std::clamp(target, 0.0f, 1.0f);
  if (target > 0.99f && toggle_object) group->GetGameObject()->SetActive(true);
  if (duration > 0) {
    // The speed is fixed from the starting alpha: 0.2 to 1 over 2 seconds gives 0.4 per second, so
    // a frame of 0.05 seconds moves 0.02.
    const float speed = std::fabs(target - group->Alpha()) / duration;
    double lastStep = Engine::Time::RealtimeSinceStartup();
    float frameTime = Engine::Time::UnscaledDeltaTime();  // the first step moves by this frame's time
    while (group->Alpha() != target) {
      float alpha = group->Alpha(), move = frameTime * speed;
      // The last step lands exactly on the target; otherwise the alpha could swing around it and
      // the loop's exact comparison might not end.
      group->SetAlpha(std::fabs(target - alpha) <= move ? target : alpha + (target > alpha ? move : -move));
      co_await Engine::Wait::NextFrame();
      // The group can be destroyed during the wait, so the reference is tested again before its
      // next use.
      if (!group) co_return;
      double now = Engine::Time::RealtimeSinceStartup();
      frameTime = static_cast<float>(now - lastStep);
      lastStep = now;
    }
  } else {
    group->SetAlpha(target);
  }
  if (toggle_object && target < 0.01f) group->GetGameObject()->SetActive(false);
  if (callback) callback();
}

}  // namespace ORBEX
