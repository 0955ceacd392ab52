#pragma once
// SceneLighting: a scene's ambient colour, sky and fog, applied to RenderSettings when the
// component is enabled (so loading the scene sets its look):
//   { "type": "SceneLighting", "environment": { "ambientLight": [0.3, 0.3, 0.4],
//     "skybox": "Materials/Sky", "fog": true, "fogEndDistance": 120 } }
#include "engine/core/Component.h"
#include "engine/render/RenderSettings.h"

namespace Engine {

class SceneLighting : public Behaviour {
 public:
  const RenderEnvironment& Environment() const { return environment; }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return kNoCallbacks; }
  void OnEnable() override { RenderSettings::Current() = environment; }

 private:
  RenderEnvironment environment;
};

}  // namespace Engine
