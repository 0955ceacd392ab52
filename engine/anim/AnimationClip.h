#pragma once
// AnimationClip: keyframe curves bound to properties of an object or its descendants, plus
// events at times. A binding names the object by a path of child names under the animated
// object ("" is the object itself, "Body/Head" a descendant) and the property:
//   localPosition.x|y|z   localEulerAngles.x|y|z (degrees)   localScale.x|y|z
//   active (on above 0.5) anything else: handed to IAnimatedPropertyReceiver components
// Rotation curves should bind all three Euler axes: a single axis is written into the
// object's current angles, which a quaternion may report in another equivalent form.
//
// JSON form (inside a controller file or a file of its own):
//   {"name": "Run", "length": 1.0, "loop": true,
//    "curves": [{"path": "", "property": "localPosition.y",
//                "keys": [[0, 0], [0.5, 0.2], [1, 0]]}],      // [time, value]: a polyline, or
//               // {"time": t, "value": v, "inTangent": a, "outTangent": b} for smooth keys
//    "events": [{"time": 0.5, "function": "Step", "string": "", "float": 0, "int": 0}]}
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"

namespace Engine {

class GameObject;

struct CurveBinding {
  std::string path;
  std::string property;
  AnimationCurve curve;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name) : _name(std::move(name)) {}

  // Parses the JSON form; false with a logged error naming `where` on bad data.
  static bool FromJson(const nlohmann::json& data, const std::string& where, std::shared_ptr<AnimationClip>& clip);
  static bool LoadFromFile(const std::string& path, std::shared_ptr<AnimationClip>& clip);

  const std::string& Name() const { return _name; }
  // s: the given length, else the last key or event time.
  float Length() const { return _length; }
  void SetLength(float seconds) { _length = seconds; }
  bool IsLooping() const { return _loop; }
  void SetLooping(bool loop) { _loop = loop; }

  void SetCurve(std::string path, std::string property, AnimationCurve curve);
  const std::vector<CurveBinding>& Curves() const { return _curves; }
  void AddEvent(AnimationEvent event);  // kept sorted by time
  const std::vector<AnimationEvent>& Events() const { return _events; }

  // Writes every bound property of `root`'s hierarchy at `time` seconds into the clip
  // (clamped to 0..length; looping is the caller's business).
  void SampleAnimation(GameObject* root, float time) const;
  // Writes one bound value; the animator blends clips through it. False when the path
  // names no object.
  static bool WriteProperty(GameObject* root, const std::string& path, const std::string& property, float value);

 private:
  void FitLength();
  std::string _name;
  float _length = 0;
  bool _loop = false;
  bool _lengthGiven = false;
  std::vector<CurveBinding> _curves;
  std::vector<AnimationEvent> _events;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace Engine
