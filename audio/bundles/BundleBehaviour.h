#pragma once
// BundleBehaviour: the base of the scene components that show bundle state. With the bundle
// store off (or not allowed here) such a component removes itself when it is created, so a
// scene placed with them works unchanged without the store.
#include "engine/core/Component.h"

namespace ORBEX::AssetBundles {

class BundleBehaviour : public Engine::Behaviour {
 protected:
  void Awake() override;
  virtual void Init() = 0;

 private:
  static const bool registered;
};

}  // namespace ORBEX::AssetBundles
