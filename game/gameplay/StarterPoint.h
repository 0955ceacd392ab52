#pragma once
// StarterPoint: the centre of reach of the level's starters. It rides on the character (or on
// the map-preview camera) so that only level objects near the player do work.
#include "engine/core/Component.h"

class StarterPoint : public Engine::Behaviour {
 public:
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }

 protected:
  unsigned Callbacks() const override { return Engine::kNoCallbacks; }

 private:
  float radius = 1;

  static const bool registered;
};
