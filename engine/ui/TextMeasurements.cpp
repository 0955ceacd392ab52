/*
 * Answers width and height queries for text from one hash map shared by the whole process, and
 * calls TextGenerator only on a miss. Each query is packed into a Key of the settings that affect
 * the result, and Remembered either returns the stored number or measures, stores and returns it.
 */
#include "engine/ui/TextMeasurements.h"

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/Runtime.h"

namespace Engine::UI {

namespace {

// Everything a measurement reads. The font is held, so that its address is not reused by
// another font while the entry lives.
struct Key {
  std::string text;
  std::shared_ptr<Font> font;
  float fontSize;
  FontStyle style;
  bool richText;
  float lineSpacing;
  bool wrap;
  float width;  // for heights; -1 for widths
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  std::size_t operator()(const Key& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const Font*>{}(k.font.get()));
    mix(std::hash<float>{}(k.fontSize));
    mix(static_cast<std::size_t>(k.style));
    mix(std::hash<float>{}(k.width));
    // The two flags take separate bits, so their four combinations give 0 to 3: rich text that
    // wraps mixes in 3.
    mix((k.richText ? 1u : 0u) | (k.wrap ? 2u : 0u));
    mix(std::hash<float>{}(k.lineSpacing));
    return h;
  }
};

std::unordered_map<Key, float, KeyHash>& Cache() {
  static std::unordered_map<Key, float, KeyHash> cache;
  // A static initialiser runs once, on the first use of the cache, so the reset hook is added once
  // however often Cache() is called.
  static const bool clearedOnReset = [] {
    Runtime::AddResetHook([] { cache.clear(); });
    return true;
  }();
  (void)clearedOnReset;
  return cache;
}

template <typename Measure>
float Remembered(Key key, Measure&& measure) {
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const float value = measure();
  // Room is made before the insert, so the map holds at most kCapacity entries: with 2048 present
  // it is emptied and the new value becomes its only entry.
  if (cache.size() >= TextMeasurements::kCapacity) cache.clear();
  cache.emplace(std::move(key), value);
  return value;
}

Key KeyOf(const std::string& text, const TextGenerationSettings& s, bool wrap, float width) {
  // A missing font is resolved here, so the key holds the font really measured and a later change
  // of the default font leads to a new entry.
  return Key{text, s.font ? s.font : Font::Default(), s.fontSize, s.fontStyle, s.richText, s.lineSpacing, wrap, width};
}

}  // namespace

float TextMeasurements::PreferredWidth(const std::string& text, const TextGenerationSettings& settings) {
  return Remembered(KeyOf(text, settings, false, -1), [&] { return TextGenerator::PreferredWidth(text, settings); });
}

float TextMeasurements::PreferredHeight(const std::string& text, const TextGenerationSettings& settings, float width) {
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  return Remembered(KeyOf(text, settings, wrap, width),
                    [&] { return TextGenerator::PreferredHeight(text, settings, width); });
}

std::size_t TextMeasurements::Size() { return Cache().size(); }

}  // namespace Engine::UI
