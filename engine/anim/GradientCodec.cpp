/*
 * Converts gradients to and from JSON, accepting either a bare colour or an object with key lists
 * and a mode. Reading goes down from ReadGradient through the key lists to single keys, and the
 * helpers return false with a message that gains its key index on the way up. FieldCodec::Read
 * turns that message into one warning and replaces the target only after a full success. Write
 * picks the short form only where reading it back gives an equal gradient.
 */
#include "engine/anim/GradientCodec.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/EnumNames.h"

namespace Engine {
namespace {

// Initialised for its side effect: it registers the names that TryParse and Name look up below.
const bool modeNames = EnumNames<GradientMode>::Register(
    {{GradientMode::Blend, "Blend"}, {GradientMode::Fixed, "Fixed"}});

bool Fail(std::string& error, std::string what) {
  error = std::move(what);
  return false;
}

// The range is checked after narrowing to float, and NaN fails it. A rejected number has already
// been stored in out, so callers must drop out on false.
bool ReadUnit(const Json& v, float& out) {
  if (!v.is_number()) return false;
  out = v.get<float>();
  return out >= 0 && out <= 1;
}

bool ReadColor(const Json& v, Color& out) {
  if (v.is_string()) return ParseColorText(v.get<std::string>(), out);
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
  // Three numbers leave alpha at 1. Components need only be finite, so values above 1 pass here,
  // unlike the alphas of alpha keys.
  float c[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    c[i] = v[i].get<float>();
    if (!std::isfinite(c[i])) return false;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

// A key is [time, value] or {"time": .., "<valueName>": ..}; readValue checks the value.
template <typename ReadValue>
bool ReadKey(const Json& v, const char* valueName, float& time, ReadValue readValue, std::string& error) {
  const std::string form = std::string("[time, ") + valueName + "] or {\"time\": .., \"" + valueName + "\": ..}";
  const Json* t = nullptr;
  const Json* value = nullptr;
  // Requiring exactly two entries rejects a key with an extra field as well as one with a missing
  // or misspelt field.
  if (v.is_array() && v.size() == 2) {
    t = &v[0];
    value = &v[1];
  } else if (v.is_object() && v.size() == 2 && v.contains("time") && v.contains(valueName)) {
    t = &v["time"];
    value = &v[valueName];
  } else {
    return Fail(error, "a key must be " + form);
  }
  if (!ReadUnit(*t, time)) return Fail(error, "a key time must be a number in 0..1");
  if (!readValue(*value)) return Fail(error, std::string("bad ") + valueName);
  return true;
}

bool ReadColorKeys(const Json& v, std::vector<GradientColorKey>& keys, std::vector<GradientAlphaKey>& alphas,
                   std::string& error) {
  if (!v.is_array()) return Fail(error, "colorKeys must be an array");
  for (std::size_t i = 0; i < v.size(); ++i) {
    GradientColorKey key;
    if (!ReadKey(
            v[i], "color", key.time, [&](const Json& c) { return ReadColor(c, key.color); }, error))
      return Fail(error, "colour key " + std::to_string(i) + ": " + error);
    keys.push_back(key);
    // Each colour key also yields an alpha key at the same time, for ReadGradient to use if the
    // file gives no alpha keys.
    alphas.push_back({key.color.a, key.time});
  }
  return true;
}

bool ReadAlphaKeys(const Json& v, std::vector<GradientAlphaKey>& keys, std::string& error) {
  if (!v.is_array()) return Fail(error, "alphaKeys must be an array");
  for (std::size_t i = 0; i < v.size(); ++i) {
    GradientAlphaKey key;
    if (!ReadKey(
            v[i], "alpha", key.time, [&](const Json& a) { return ReadUnit(a, key.alpha); }, error))
      return Fail(error, "alpha key " + std::to_string(i) + ": " + error);
    keys.push_back(key);
  }
  return true;
}

bool ReadGradient(const Json& v, Gradient& out, std::string& error) {
  // The constant form is tried first. A two-number array is neither a colour nor an object, so it
  // ends in the error below.
  Color constant;
  if (ReadColor(v, constant)) {
    out = Gradient({{constant, 0}}, {{constant.a, 0}});
    return true;
  }
  if (!v.is_object()) return Fail(error, "expected a colour or {\"colorKeys\": [...], \"alphaKeys\": [...]}");
  std::vector<GradientColorKey> colors;
  // The two alpha lists stay apart until the loop ends, so the order of the fields in the file
  // does not matter.
  std::vector<GradientAlphaKey> colorAlphas, alphas;
  bool hasAlphaKeys = false;
  GradientMode mode = GradientMode::Blend;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& name = it.key();
    bool ok = false;
    if (name == "colorKeys") {
      ok = ReadColorKeys(it.value(), colors, colorAlphas, error);
    } else if (name == "alphaKeys") {
      ok = ReadAlphaKeys(it.value(), alphas, error);
      // A flag and not a test for emptiness, because an explicit empty list must override the
      // colours' own alphas and give an opaque gradient.
      hasAlphaKeys = true;
    } else if (name == "mode") {
      ok = it.value().is_string() && EnumNames<GradientMode>::TryParse(it.value().get<std::string>(), mode);
      if (!ok) error = "mode must be Blend or Fixed";
    } else {
      error = "unknown gradient field '" + name + "'";
    }
    if (!ok) return false;
  }
  out = Gradient(std::move(colors), hasAlphaKeys ? std::move(alphas) : std::move(colorAlphas));
  out.SetMode(mode);
  return true;
}

}  // namespace

void FieldCodec<Gradient>::Read(const Json& v, Gradient& out, LoadContext& ctx) {
  Gradient gradient;
  std::string error;
  if (!ReadGradient(v, gradient, error)) {
    ctx.Warn("bad gradient: " + error);
    return;
  }
  out = std::move(gradient);
}

Json FieldCodec<Gradient>::Write(const Gradient& gradient) {
  const auto& colors = gradient.ColorKeys();
  const auto& alphas = gradient.AlphaKeys();
  // The short form has no place for a mode or a key time, so a Fixed gradient or a single key at
  // 0.5 needs the long form. The colour key's own alpha is replaced, since evaluation ignores it.
  if (gradient.Mode() == GradientMode::Blend && colors.size() == 1 && alphas.size() == 1 && colors[0].time == 0 &&
      alphas[0].time == 0) {
    Color c = colors[0].color;
    c.a = alphas[0].alpha;
    return WriteField(c);
  }
  Json colorKeys = Json::array(), alphaKeys = Json::array();
  for (const auto& k : colors)
    colorKeys.push_back(Json::array({k.time, Json::array({k.color.r, k.color.g, k.color.b})}));
  // Written even when empty: without the field, reading would make alpha keys out of the colour
  // keys.
  for (const auto& k : alphas) alphaKeys.push_back(Json::array({k.time, k.alpha}));
  return Json{{"colorKeys", std::move(colorKeys)},
              {"alphaKeys", std::move(alphaKeys)},
              {"mode", EnumNames<GradientMode>::Name(gradient.Mode())}};
}

}  // namespace Engine
