#pragma once
// CameraRigSystem: the per-runtime rig. In the CameraRig stage (after LateUpdate, before
// rendering) it steps, in order:
//   1. dolly carts        move along their paths by speed x the scaled delta
//   2. virtual cameras    every live one computes its state (axes, recentring, pose)
//   3. brains             pick the highest-priority live camera, blend, write the real camera
// So a camera riding a cart, and a brain showing that camera, see this frame's cart pose.
//
// Axis input: a free-look axis with an input axis name reads its input value from the
// provider set here each frame; with no provider (or an empty name) the value the game
// wrote stays. The rig never reads devices itself.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Engine {

class VirtualCameraBase;
class CameraBrain;
class DollyCart;

class CameraRigSystem final : public RuntimeSystem {
 public:
  using InputAxisProvider = std::function<float(const std::string& axisName)>;

  CameraRigSystem();
  ~CameraRigSystem() override;

  void Add(VirtualCameraBase* camera);
  void Remove(VirtualCameraBase* camera);
  void Add(CameraBrain* brain);
  void Remove(CameraBrain* brain);
  void Add(DollyCart* cart);
  void Remove(DollyCart* cart);

  std::uint64_t NextActivationStamp() { return ++_activationCounter; }
  // The live camera with the highest priority; ties go to the latest activation stamp.
  VirtualCameraBase* HighestPriorityCamera() const;
  // The rig's up reference: the world-up override of the first enabled brain that has one,
  // else the identity (world +Y up, +Z forward).
  Quaternion WorldUpReference() const;

  void SetInputAxisProvider(InputAxisProvider provider) { _inputAxisProvider = std::move(provider); }
  void ClearInputAxisProvider() { _inputAxisProvider = nullptr; }
  // The provider's value for a named axis; false for an empty name, without a provider, or
  // when the provider throws (logged).
  bool TryReadInputAxis(const std::string& axisName, float& value) const;

  void Step();

 private:
  std::vector<Ref<VirtualCameraBase>> _cameras;
  std::vector<Ref<CameraBrain>> _brains;
  std::vector<Ref<DollyCart>> _carts;
  std::uint64_t _activationCounter = 0;
  InputAxisProvider _inputAxisProvider;
  int _handler = 0;
};

}  // namespace Engine
