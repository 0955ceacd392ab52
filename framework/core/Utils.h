#pragma once
// Utils: the framework's shared helpers. Random draws use the engine's shared generator:
// integer draws exclude the upper end, float draws include both ends.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/EnumNames.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace ORBEX {

class Utils {
 public:
  // Logs the failure as one exception entry: see CatchedException.
  static void LogException(const std::exception& e, const std::string& prefix = "");
  // Inside a catch (...) block: logs a thrown value that is no std::exception the same way.
  static void LogUnknownException(const std::string& prefix);

  // The installation id: made once (a version-4 id) and kept under "UID".
  static std::string GetUID();

  // Time stamps in the preference store: the decimal text of the moment's UTC ticks
  // (100 ns since 0001-01-01) with bit 63 set, the mark of a local time (so it is negative).
  static void SetCurrentTimeToPref(const std::string& prefKey);
  static bool HasTimePassed(const std::string& prefKey, int days, bool defVal = true);
  static bool HasTimePassed(const std::string& prefKey, std::chrono::seconds delay, bool defVal = true);
  // The stamp of a UTC moment given in 100-ns ticks since 0001-01-01.
  static std::string TimeStampText(std::int64_t utcTicks);
  static bool TryParseTimeStamp(const std::string& text, std::int64_t& utcTicks);
  static std::string Md5Sum(const std::string& text);

  template <typename T>
  static const T& GetRandomElement(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Get Random Element from empty list");
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
  }
  template <typename T>
  static const T& GetRandomElement(const std::vector<T>& list, const std::function<bool(const T&)>& predicate) {
    return list[static_cast<std::size_t>(GetRandomIndex(list, predicate))];
  }
  // From a random start, the first index (wrapping round) whose element satisfies the
  // predicate; the start itself when none does.
  template <typename T>
  static int GetRandomIndex(const std::vector<T>& list, const std::function<bool(const T&)>& predicate) {
    if (list.empty()) throw std::invalid_argument("Get Random Element from empty list");
    int count = static_cast<int>(list.size());
    int start = Engine::Random::Range(0, count);
    for (int k = 0; k < count; ++k) {
      int i = (start + k) % count;
      if (predicate(list[static_cast<std::size_t>(i)])) return i;
    }
    return start;
  }
  template <typename E>
  static E GetRandomEnum() {
    const auto& all = Engine::EnumNames<E>::All();
    return all[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(all.size())))].first;
  }
  static bool RandomBool() { return Engine::Random::Value() > 0.5f; }

  template <typename T>
  static void ShuffleThis(std::vector<T>& list) {
    if (list.size() < 2) return;
    for (int n = static_cast<int>(list.size()); n >= 1; --n) {
      int j = Engine::Random::Range(0, n);
      std::swap(list[static_cast<std::size_t>(n - 1)], list[static_cast<std::size_t>(j)]);
    }
  }
  template <typename T>
  static std::vector<T> Shuffle(const std::vector<T>& list) {
    std::vector<T> copy = list;
    ShuffleThis(copy);
    return copy;
  }
  template <typename T>
  static std::vector<T> CopyAndAddToEnd(const std::vector<T>& array, const T& element) {
    std::vector<T> copy = array;
    copy.push_back(element);
    return copy;
  }
  template <typename T>
  static std::vector<T> CopyAndRemoveAt(const std::vector<T>& array, int index) {
    std::vector<T> copy = array;
    if (index >= 0 && index < static_cast<int>(copy.size())) copy.erase(copy.begin() + index);
    return copy;
  }

  // The member named by `value` (case ignored), a decimal number, or names joined by commas
  // for flags; spaces and tabs around each part are ignored. A part that is neither wholly a
  // number (an optional sign, then digits) nor a member's name gives `defaultValue`.
  template <typename E>
  static E ToEnum(const std::string& value, E defaultValue = E{}) {
    long long combined = 0;
    std::stringstream parts(value);
    std::string part;
    bool any = false;
    while (std::getline(parts, part, ',')) {
      part.erase(0, part.find_first_not_of(" \t"));
      part.erase(part.find_last_not_of(" \t") + 1);
      if (part.empty()) return defaultValue;
      bool found = false;
      if (part.find_first_of("+-0123456789") == 0) {
        const std::size_t sign = part[0] == '+' || part[0] == '-' ? 1 : 0;
        if (sign == part.size() || part.find_first_not_of("0123456789", sign) != std::string::npos) return defaultValue;
        long long number = 0;
        const char* first = part.data() + (part[0] == '+' ? 1 : 0);
        // Only a number too big for long long fails here.
        if (std::from_chars(first, part.data() + part.size(), number).ec != std::errc()) return defaultValue;
        combined |= number;
        found = true;
      } else {
        for (const auto& [member, name] : Engine::EnumNames<E>::All())
          if (EqualsIgnoreCase(name, part)) {
            combined |= static_cast<long long>(member);
            found = true;
            break;
          }
      }
      if (!found) return defaultValue;
      any = true;
    }
    if (!value.empty() && value.back() == ',') return defaultValue;  // getline drops an empty last part
    return any ? static_cast<E>(combined) : defaultValue;
  }
  template <typename E>
  static void Add(std::set<std::string>& set, E value) {
    set.insert(Engine::EnumNames<E>::Name(value));
  }

  template <typename T>
  static std::string ConvertToString(const std::vector<T>& list) {
    std::ostringstream out;
    out << "Length = " << list.size() << "\n";
    for (std::size_t i = 0; i < list.size(); ++i) out << i << ":\t" << list[i] << "\n";
    return out.str();
  }
  template <typename K, typename V>
  static std::string ConvertToString(const std::map<K, V>& dictionary) {
    std::ostringstream out;
    out << "Length = " << dictionary.size() << "\n";
    for (const auto& [k, v] : dictionary) out << k << ":\t" << v << "\n";
    return out.str();
  }
  template <typename T>
  static std::string EnumerableToString(const std::vector<T>& sequence) {
    std::ostringstream out;
    for (std::size_t i = 0; i < sequence.size(); ++i) out << i << ":\t" << sequence[i] << "\n";
    return out.str();
  }
  // Removes every numeric character reference ("&#...;"); an "&#" without a ";" after it
  // and the rest of the text are kept as they are.
  static std::string UnencodeHtml(const std::string& text);
  static float CalcMultiplier(float current, float target, float duration);
  static float CalcMultiplier(Engine::Vector3 current, Engine::Vector3 target, float duration);

  // The length of the first clip named `clipName` of the animator's controller; 0 and an
  // error when there is none.
  static float GetClipLength(const Engine::Animator& animator, const std::string& clipName);
  static bool isEditor() { return false; }

  // Where the main camera's aspect sits between the bounds: 0 at or below the smaller, 1 at
  // or above the larger (0 without a main camera). Equal bounds give a step at the bound.
  static float GetAspectDelta(float min_aspect = 4.0f / 3.0f, float max_aspect = 16.0f / 9.0f);

  // Moves the group's alpha to `target` (clamped to 0..1) at a steady pace over `duration`
  // real seconds, one step per frame. With `toggle_object` the group's object is activated
  // first for a target above 0.99 and deactivated at the end for one below 0.01; then
  // `callback` runs. A group destroyed meanwhile ends the fade without the callback.
  static Engine::Routine FadeAction(Engine::Ref<Engine::UI::CanvasGroup> group, float target, float duration,
                                    std::function<void()> callback, bool toggle_object = true);

  static bool EqualsIgnoreCase(const std::string& a, const std::string& b);
};

}  // namespace ORBEX
