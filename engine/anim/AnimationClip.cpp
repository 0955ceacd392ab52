/*
 * Builds animation clips from JSON or from calls, and writes their curve values into an object
 * hierarchy. Loading a file parses it and hands the data to FromJson, which fills a new clip
 * through the same SetCurve and AddEvent that callers use, so replacement, event order and length
 * follow one set of rules. Sampling evaluates each curve at a clamped time and passes the value to
 * WriteProperty, which finds the target by path and picks the setter from the property name.
 * Sampling fires no events.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {
using nlohmann::json;

namespace {

bool ReadKeys(const json& keys, AnimationCurve& curve, std::string& error) {
  if (!keys.is_array() || keys.empty()) {
    error = "a curve needs a non-empty array of keys";
    return false;
  }
  // The first key decides the form for the whole curve, so the two forms can't be mixed: a pair
  // followed by a key object is rejected as a bad pair.
  if (keys[0].is_array()) {
    std::vector<std::pair<float, float>> points;
    for (const auto& k : keys) {
      if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
        error = "a key pair must be [time, value]";
        return false;
      }
      points.emplace_back(k[0].get<float>(), k[1].get<float>());
    }
    curve = AnimationCurve::Polyline(points);
    return true;
  }
  std::vector<Keyframe> frames;
  for (const auto& k : keys) {
    if (!k.is_object() || !k.contains("time") || !k.contains("value") || !k["time"].is_number() ||
        !k["value"].is_number()) {
      error = "a key object needs numeric \"time\" and \"value\"";
      return false;
    }
    // Tangents left out become 0, which makes the curve flat at that key. A tangent of the wrong
    // type throws here, and FromJson's catch turns that into a logged failure.
    frames.push_back(
        {k["time"].get<float>(), k["value"].get<float>(), k.value("inTangent", 0.0f), k.value("outTangent", 0.0f)});
  }
  curve = AnimationCurve(std::move(frames));
  return true;
}

// Any axis other than x or y selects z, so callers must check the letter first, as WriteProperty
// does with isAxis.
float& Component3(Vector3& v, char axis) { return axis == 'x' ? v.x : axis == 'y' ? v.y : v.z; }

}  // namespace

// Keeps at most one binding per path and property pair: setting the same pair again replaces its
// curve in place, and the binding keeps its position in the list.
void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
  for (auto& binding : _curves) {
    if (binding.path == path && binding.property == property) {
      binding.curve = std::move(curve);
      FitLength();
      return;
    }
  }
  _curves.push_back({std::move(path), std::move(property), std::move(curve)});
  FitLength();
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // upper_bound inserts after events of equal time, so events sharing a time stay in the order
  // they were added.
  auto it = std::upper_bound(_events.begin(), _events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  _events.insert(it, std::move(event));
  FitLength();
}

// Without a length from JSON, the clip ends at its latest key or event: keys up to 1.0 and an
// event at 1.5 give 1.5. A clip with neither has length 0.
void AnimationClip::FitLength() {
  if (_lengthGiven) return;
  float end = 0;
  for (const auto& b : _curves) end = std::max(end, b.curve.EndTime());
  for (const auto& e : _events) end = std::max(end, e.time);
  _length = end;
}

bool AnimationClip::WriteProperty(GameObject* root, const std::string& path, const std::string& property, float value) {
  Transform* target = path.empty() ? root->GetTransform() : root->GetTransform()->Find(path);
  if (!target) return false;
  // "localPosition.y" splits into the group "localPosition" and the axis 'y'. Without a dot, the
  // group is the whole name and the axis is '\0', so no transform branch matches.
  const auto dot = property.rfind('.');
  // A view: "localEulerAngles" is past the short-string size, and this runs for every curve of
  // every animator each frame.
  const std::string_view group = std::string_view(property).substr(0, dot);
  const char axis = dot == std::string::npos || dot + 1 >= property.size() ? '\0' : property[dot + 1];
  const bool isAxis = axis == 'x' || axis == 'y' || axis == 'z';
  if (isAxis && group == "localPosition") {
    // The setter takes a whole vector, so the current one is read first to leave the other two
    // axes as they are.
    Vector3 p = target->LocalPosition();
    Component3(p, axis) = value;
    target->SetLocalPosition(p);
  } else if (isAxis && group == "localEulerAngles") {
    Vector3 e = target->LocalEulerAngles();
    Component3(e, axis) = value;
    target->SetLocalEulerAngles(e);
  } else if (isAxis && group == "localScale") {
    Vector3 s = target->LocalScale();
    Component3(s, axis) = value;
    target->SetLocalScale(s);
  } else if (property == "active") {
    target->GetGameObject()->SetActive(value > 0.5f);
  } else {
    // Receivers get the full property name, dot included. The result is true even if no component
    // takes the value, since false only means the path found no object.
    for (auto* receiver : target->GetGameObject()->GetComponents<IAnimatedPropertyReceiver>())
      receiver->SetAnimatedFloat(property, value);
  }
  return true;
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
  if (!root) return;
  time = std::clamp(time, 0.0f, _length);
  for (const auto& b : _curves) WriteProperty(root, b.path, b.property, b.curve.Evaluate(time));
}

// The clip is built aside and handed over only once everything has parsed, so on failure the
// caller's pointer is null, never a half-filled clip.
bool AnimationClip::FromJson(const json& data, const std::string& where, std::shared_ptr<AnimationClip>& clip) {
  clip.reset();
  auto fail = [&](const std::string& why) {
    Log::Error("AnimationClip in " + where + ": " + why);
    return false;
  };
  try {
    if (!data.is_object()) return fail("a clip must be a JSON object");
    if (!data.contains("name") || !data["name"].is_string() || data["name"].get<std::string>().empty())
      return fail("a clip needs a \"name\"");
    auto made = std::make_shared<AnimationClip>(data["name"].get<std::string>());
    made->_loop = data.value("loop", false);
    for (const auto& c : data.value("curves", json::array())) {
      if (!c.is_object() || !c.contains("property") || !c["property"].is_string())
        return fail("clip '" + made->_name + "': a curve needs a \"property\"");
      AnimationCurve curve;
      std::string error;
      // A missing "keys" becomes a null value, which ReadKeys rejects because it isn't an array.
      if (!ReadKeys(c.value("keys", json()), curve, error)) return fail("clip '" + made->_name + "': " + error);
      made->SetCurve(c.value("path", std::string()), c["property"].get<std::string>(), std::move(curve));
    }
    for (const auto& e : data.value("events", json::array())) {
      if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("function") ||
          !e["function"].is_string())
        return fail("clip '" + made->_name + "': an event needs a numeric \"time\" and a \"function\"");
      made->AddEvent({e["time"].get<float>(), e["function"].get<std::string>(), e.value("string", std::string()),
                      e.value("float", 0.0f), e.value("int", 0)});
    }
    if (data.contains("length")) {
      if (!data["length"].is_number() || data["length"].get<float>() < 0 || !std::isfinite(data["length"].get<float>()))
        return fail("clip '" + made->_name + "': \"length\" must be a number of seconds, 0 or more");
      // Read after the curves and events so that it overrides the fitted length. It may be shorter
      // than the last key: with length 1.0, sampling at 1.5 clamps to 1.0.
      made->_length = data["length"].get<float>();
      made->_lengthGiven = true;
    }
    clip = std::move(made);
    return true;
  } catch (const json::exception& e) {
    return fail(std::string("malformed value: ") + e.what());
  }
}

bool AnimationClip::LoadFromFile(const std::string& path, std::shared_ptr<AnimationClip>& clip) {
  clip.reset();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("AnimationClip: cannot open '" + path + "'");
    return false;
  }
  // With exceptions turned off, a syntax error yields a discarded value instead of a throw, hence
  // the check below.
  json data = json::parse(in, nullptr, false);
  if (data.is_discarded()) {
    Log::Error("AnimationClip: '" + path + "' is not valid JSON");
    return false;
  }
  return FromJson(data, path, clip);
}

}  // namespace Engine
