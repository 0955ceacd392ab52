#pragma once
// AnimationEvent: a call placed at a time of a clip. When the playhead of a playing state
// passes it, the animator hands it to every component of its game object that implements
// IAnimationEventReceiver, which picks its handler by functionName. A throwing receiver is
// logged and does not stop the others.
#include <string>

namespace Engine {

struct AnimationEvent {
  float time = 0;  // s into the clip
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Components whose values a clip animates besides the transform (a renderer's material
// colour or float, "material._Color.r"): the clip passes the property name it binds.
class IAnimatedPropertyReceiver {
 public:
  virtual ~IAnimatedPropertyReceiver() = default;
  virtual void SetAnimatedFloat(const std::string& property, float value) = 0;
};

}  // namespace Engine
