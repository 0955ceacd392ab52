#pragma once
// CameraObstructionFader: whatever stands between the camera and the followed character turns
// see-through, so the player never loses sight of the character behind a wall or a pillar.
//
// After every frame a sphere (or a thin ray) is cast from the camera to the target and a little
// beyond. A hit renderer gets transparent copies of its materials and fades towards
// obstructedAlpha over fadeOutTime; once the view is clear it fades back over fadeInTime, gets
// its own materials back and the copies are destroyed (nothing else may keep using them). With
// updateInterval above 1 only every n-th frame casts; the frames between still move the fades.
// Disabling the fader puts every renderer's own materials back at once.
//
// The target's own colliders (itself and its children) and trigger volumes never fade.
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace Engine {
class Camera;
class Renderer;
class Transform;
}  // namespace Engine

namespace Game::Scripts::Level {

enum class FadeStrategy { AutoTransparentClone = 0, UseTransparentTemplate = 1 };

class CameraObstructionFader : public Engine::Behaviour {
 public:
  static constexpr int kMaxHits = 128;              // one cast's hits; the rest are ignored
  static constexpr float kMinViewDistance = 1e-4f;  // m: a camera on the target sees nothing to fade
  static constexpr float kInstantFadeRate = 999;    // per s, for a fade time of 0 or less

  Engine::Ref<Engine::Transform> target;
  Engine::Ref<Engine::Camera> cam;  // the main camera when not set
  unsigned occluderLayers = Engine::LayerMask::kEverything;
  float sphereRadius = 0.2f;    // m; 0 or less casts a thin ray
  float extraDistance = 0.25f;  // m past the target (negative counts as 0)
  float obstructedAlpha = 0.3f;
  float fadeOutTime = 0.08f;  // s from opaque to clear, at that rate towards obstructedAlpha
  float fadeInTime = 0.15f;   // s from clear to opaque
  FadeStrategy strategy = FadeStrategy::UseTransparentTemplate;
  std::shared_ptr<Engine::Material> transparentTemplate;
  int updateInterval = 1;  // frames per cast, at least 1

  // The alpha the renderer is faded to now; 1 when the fader does not hold it.
  [[nodiscard]] float CurrentAlpha(const Engine::Renderer& renderer) const;
  [[nodiscard]] bool IsFading(const Engine::Renderer& renderer) const;
  [[nodiscard]] int FadingCount() const { return static_cast<int>(_entries.size()); }

  static const bool registered;

 protected:
  unsigned Callbacks() const override { return Engine::kLateUpdate; }
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Entry {
    Engine::Ref<Engine::Renderer> r;
    std::vector<std::shared_ptr<Engine::Material>> original;
    std::vector<std::shared_ptr<Engine::Material>> faded;  // empty when the renderer had no materials
    float currentA = 1;
    float targetA = 1;
  };

  void FullPass();
  void CollectHits(Engine::Vector3 from, Engine::Vector3 direction, float reach);
  void StartFading(Engine::Renderer& renderer);
  // Moves every fade by its step; fullPass re-aims each entry at the hits of this frame.
  void AdvanceFades(bool fullPass);
  void RestoreScheduled();
  std::vector<std::shared_ptr<Engine::Material>> MakeTransparentCopies(
      const std::vector<std::shared_ptr<Engine::Material>>& source) const;
  static void Restore(Entry& entry);

  int _frameCounter = 0;
  std::unordered_set<int> _hitThisFrame;    // renderer instance ids
  std::unordered_map<int, Entry> _entries;  // by renderer instance id
};

}  // namespace Game::Scripts::Level
