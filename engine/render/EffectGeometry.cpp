/*
 * Builds triangle lists, six vertices to a quad, for particles and trails as seen from an
 * EffectView, which is all the builders know of a camera. A trail takes two steps:
 * TrailRibbonPoints reads position, width and colour out of the renderer, then RibbonStrip widens
 * those points into quads. TrailTexture is looked up apart from the shape.
 */
#include "engine/render/EffectGeometry.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

// Corners in the order of two triangles: (0, 1, 2) and (0, 2, 3).
void AddQuad(std::vector<EffectVertex>& out, const EffectVertex (&corners)[4]) {
  // Corners 0 and 2 lie on the shared diagonal, so callers must list the four corners in order
  // round the edge.
  for (int i : {0, 1, 2, 0, 2, 3}) out.push_back(corners[i]);
}

}  // namespace

// The view is a snapshot: it does not follow the camera if that moves later.
EffectView EffectView::Of(const Camera& camera) {
  const Transform* t = camera.GetTransform();
  return {t->Position(), t->Forward(), t->Right(), t->Up()};
}

std::vector<EffectVertex> ParticleBillboards(const std::vector<Particle>& particles, const EffectView& view) {
  std::vector<std::size_t> order(particles.size());
  std::iota(order.begin(), order.end(), 0);
  // Depth is measured along the view, not straight to the particle: from the origin looking along
  // +Z, (3, 0, 4) has depth 4, not 5.
  auto depth = [&](std::size_t i) { return glm::dot(particles[i].position - view.position, view.forward); };
  // Sorting indices leaves the caller's particles untouched, and the stable sort draws equal
  // depths in the order given.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return depth(a) > depth(b); });

  std::vector<EffectVertex> out;
  out.reserve(particles.size() * 6);
  for (std::size_t i : order) {
    const Particle& p = particles[i];
    const Vector3 right = view.right * (p.size * 0.5f), up = view.up * (p.size * 0.5f);
    AddQuad(out, {{p.position - right - up, {0, 0}, p.color},
                  {p.position - right + up, {0, 1}, p.color},
                  {p.position + right + up, {1, 1}, p.color},
                  {p.position + right - up, {1, 0}, p.color}});
  }
  return out;
}

std::vector<RibbonPoint> TrailRibbonPoints(const TrailRenderer& trail) {
  std::vector<RibbonPoint> points;
  points.reserve(trail.Points().size());
  for (int i = 0; i < trail.PositionCount(); ++i)
    points.push_back({trail.Points()[static_cast<std::size_t>(i)].position, trail.WidthAt(i), trail.ColorAt(i)});
  return points;
}

std::vector<EffectVertex> RibbonStrip(const std::vector<RibbonPoint>& points, const EffectView& view) {
  std::vector<EffectVertex> out;
  // Below two points there is no segment, and n - 1 would wrap round or divide by zero further
  // down.
  if (points.size() < 2) return out;
  const std::size_t n = points.size();
  // Each point's half-width offset: across its line and across the way to the viewer.
  std::vector<Vector3> side(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The line's direction at a point runs from its previous to its next neighbour, clamped at the
    // ends. One side per point lets adjoining quads share an edge at a bend.
    const Vector3 along = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
    Vector3 toViewer = view.position - points[i].position;
    // A point right at the viewer has no direction to it, so the way back along the view stands
    // in.
    if (glm::dot(toViewer, toViewer) < 1e-12f) toViewer = -view.forward;
    Vector3 across = glm::cross(along, toViewer);
    // Seen end-on the line gives no direction: fall back to the view's own axes.
    if (glm::dot(across, across) < 1e-12f) across = view.right;
    side[i] = glm::normalize(across) * (points[i].width * 0.5f);
  }
  out.reserve((n - 1) * 6);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // With three points u is 1, 0.5 and 0 from tail to head.
    const float u0 = 1 - float(i) / float(n - 1), u1 = 1 - float(i + 1) / float(n - 1);
    const RibbonPoint &a = points[i], &b = points[i + 1];
    AddQuad(out, {{a.position - side[i], {u0, 0}, a.color},
                  {a.position + side[i], {u0, 1}, a.color},
                  {b.position + side[i + 1], {u1, 1}, b.color},
                  {b.position - side[i + 1], {u1, 0}, b.color}});
  }
  return out;
}

std::shared_ptr<Texture2D> TrailTexture(const TrailRenderer& trail) {
  // The cast gives null both for no material and for one that is not a Material.
  const auto* material = dynamic_cast<const Material*>(trail.SharedMaterial().get());
  return material ? material->MainTexture() : nullptr;
}

}  // namespace Engine
