#pragma once
// EffectGeometry: the triangles that draw particles and trails, facing a viewer. Particles
// become square billboards in the view plane, farthest first so alpha blending layers them
// right; a trail becomes a ribbon through its points, turned about its own line towards the
// viewer, with each point's width and colour. Pure functions, so the shapes are testable
// without a window.
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/MathTypes.h"

namespace Engine {

class Camera;
class Texture2D;

struct EffectVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

// Where the viewer is and how it is turned (unit axes, world space).
struct EffectView {
  Vector3 position;
  Vector3 forward{0, 0, 1};
  Vector3 right{1, 0, 0};
  Vector3 up{0, 1, 0};
  static EffectView Of(const Camera& camera);
};

struct RibbonPoint {
  Vector3 position;
  float width = 1;
  Color color = Color::White();
};

// Six vertices (two triangles) per particle, sorted back to front along the view.
std::vector<EffectVertex> ParticleBillboards(const std::vector<Particle>& particles, const EffectView& view);
// The trail's points (oldest first) with their widths and colours by age.
std::vector<RibbonPoint> TrailRibbonPoints(const TrailRenderer& trail);
// Six vertices per segment between consecutive points, given tail first (as a trail keeps
// them); nothing for fewer than two points. u runs 0 at the head (the last point) to 1 at
// the tail, v 0..1 across, so a texture's left edge leads the ribbon.
std::vector<EffectVertex> RibbonStrip(const std::vector<RibbonPoint>& points, const EffectView& view);
// The main texture of the trail's material; null for none (plain vertex colour).
std::shared_ptr<Texture2D> TrailTexture(const TrailRenderer& trail);

}  // namespace Engine
