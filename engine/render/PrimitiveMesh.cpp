/*
 * Generates the built-in shapes. Build picks a recipe for the type, a Builder gathers vertices and
 * triangle indices from flat faces, lathed profiles and discs, and the arrays are then moved into
 * a new Mesh. Get keeps one mesh per type in a cache owned by the current runtime, while Create
 * calls Build each time.
 */
#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <map>

#include "engine/core/Mathf.h"
#include "engine/core/Runtime.h"
#include "engine/scene/EnumNames.h"

namespace Engine {
namespace {

const bool primitiveNames = EnumNames<PrimitiveType>::Register({{PrimitiveType::None, "None"},
                                                                {PrimitiveType::Sphere, "Sphere"},
                                                                {PrimitiveType::Capsule, "Capsule"},
                                                                {PrimitiveType::Cylinder, "Cylinder"},
                                                                {PrimitiveType::Cube, "Cube"},
                                                                {PrimitiveType::Plane, "Plane"},
                                                                {PrimitiveType::Quad, "Quad"}});

// Grows four parallel arrays: positions, normals and uv stay the same length, and triangles index
// into them. Shapes can be added one after another because each helper offsets its indices by the
// vertices already present.
struct Builder {
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> triangles;

  std::uint32_t Vertex(Vector3 p, Vector3 n, Vector2 t) {
    positions.push_back(p);
    normals.push_back(n);
    uv.push_back(t);
    return static_cast<std::uint32_t>(positions.size() - 1);
  }
  // Adds a triangle wound clockwise as seen from the side its vertex normals point to, so
  // the shape code need not track winding itself.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    Vector3 outward = normals[a] + normals[b] + normals[c];
    // For the quad primitive the first triangle's edges are (1,0,0) and (1,1,0), whose cross
    // product is (0,0,1). The normal is (0,0,-1), so the dot product is negative and b and c swap.
    // Normals must therefore be set before any triangle uses them.
    if (glm::dot(face, outward) < 0) std::swap(b, c);
    triangles.insert(triangles.end(), {a, b, c});
  }
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A flat rectangle from corner along two edges, split into cells.
  void Face(Vector3 corner, Vector3 u, Vector3 v, Vector3 normal, int cells) {
    std::uint32_t first = static_cast<std::uint32_t>(positions.size());
    for (int j = 0; j <= cells; ++j)
      for (int i = 0; i <= cells; ++i) {
        // The cast comes before the division, as integer division would collapse the grid. The
        // cell count must be at least 1.
        float s = float(i) / cells, t = float(j) / cells;
        Vertex(corner + u * s + v * t, normal, {s, t});
      }
    for (int j = 0; j < cells; ++j)
      for (int i = 0; i < cells; ++i) {
        // A row holds cells + 1 vertices. With one cell and first = 0 the quad is 0, 1, 3, 2,
        // which walks around the outline instead of crossing it.
        std::uint32_t a = first + j * (cells + 1) + i;
        Quad(a, a + 1, a + cells + 2, a + cells + 1);
      }
  }
  // A surface of revolution around Y from a profile of (radius, height, normal) rings.
  void Lathe(const std::vector<std::pair<Vector2, Vector2>>& profile, int segments) {
    std::uint32_t first = static_cast<std::uint32_t>(positions.size());
    for (std::size_t r = 0; r < profile.size(); ++r) {
      auto [point, normal] = profile[r];
      // Runs to segments inclusive: the last column repeats the first position but has u = 1
      // instead of 0, so the texture does not run backwards across the closing strip.
      for (int s = 0; s <= segments; ++s) {
        float angle = 2.0f * Mathf::PI * s / segments;
        float cs = std::cos(angle), sn = std::sin(angle);
        Vector3 n = Vector::Normalized(Vector3(normal.x * cs, normal.y, normal.x * sn));
        // The profile needs at least two rings, since v divides by the ring count less one.
        Vertex({point.x * cs, point.y, point.x * sn}, n, {float(s) / segments, float(r) / (profile.size() - 1)});
      }
    }
    for (std::size_t r = 0; r + 1 < profile.size(); ++r)
      for (int s = 0; s < segments; ++s) {
        std::uint32_t a = first + r * (segments + 1) + s, b = a + segments + 1;
        // On a pole ring a and a + 1 lie at the same point, so a quad would include a triangle
        // without area. The small threshold is needed because the cosine of a quarter turn is not
        // exactly zero in floats.
        if (profile[r].first.x < 1e-6f) Triangle(a, b + 1, b);  // a pole: one triangle
        else if (profile[r + 1].first.x < 1e-6f) Triangle(a, a + 1, b);
        else Quad(a, a + 1, b + 1, b);
      }
  }
  void Disc(float y, float radius, Vector3 normal, int segments) {
    // A disc makes its own vertices even where it meets a lathed wall. The rim then has a flat
    // normal for the cap and a radial one for the wall, which keeps the edge sharp.
    std::uint32_t centre = Vertex({0, y, 0}, normal, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
      float angle = 2.0f * Mathf::PI * s / segments;
      Vertex({radius * std::cos(angle), y, radius * std::sin(angle)}, normal,
             {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
    }
    for (int s = 0; s < segments; ++s) Triangle(centre, centre + 1 + s, centre + 2 + s);
  }
};

// Rings of a half sphere of radius r whose centre sits at height y, from the equator to the pole.
void AddCap(std::vector<std::pair<Vector2, Vector2>>& profile, float r, float y, bool top, int rings) {
  for (int i = 0; i <= rings; ++i) {
    // Both halves run upwards in height. The top cap starts at the equator (angle 0) and ends at
    // the pole, while the bottom cap counts down from rings and so starts at its pole. This lets a
    // bottom and a top cap be joined into one profile.
    float a = (top ? i : rings - i) * 0.5f * Mathf::PI / rings;
    float sign = top ? 1.0f : -1.0f;
    Vector2 n{std::cos(a), sign * std::sin(a)};
    profile.push_back({{r * n.x, y + r * n.y}, n});
  }
}

std::shared_ptr<Mesh> Build(PrimitiveType type) {
  constexpr int kSegments = 24, kRings = 8;
  Builder b;
  switch (type) {
    case PrimitiveType::None: return nullptr;
    case PrimitiveType::Cube: {
      const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
      for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
          // The other two axes follow in cyclic order: for +X, u is Y and v is Z, so the corner is
          // (0.5, -0.5, -0.5). The negative side reuses the same u and v, and Triangle corrects
          // the winding.
          Vector3 n = axes[axis] * sign, u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
          b.Face(n * 0.5f - u * 0.5f - v * 0.5f, u, v, n, 1);
        }
      break;
    }
    case PrimitiveType::Plane: b.Face({-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0}, 10); break;
    case PrimitiveType::Quad: b.Face({-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 1); break;
    case PrimitiveType::Sphere: {
      std::vector<std::pair<Vector2, Vector2>> profile;
      AddCap(profile, 0.5f, 0, false, kRings);
      // Both caps contain the equator ring; dropping one leaves 9 - 1 + 9 = 17 rings and no strip
      // of zero height.
      profile.pop_back();
      AddCap(profile, 0.5f, 0, true, kRings);
      b.Lathe(profile, kSegments);
      break;
    }
    case PrimitiveType::Capsule: {
      std::vector<std::pair<Vector2, Vector2>> profile;
      // Here both equator rings stay, at heights -0.5 and 0.5, and the strip between them is the
      // straight wall.
      AddCap(profile, 0.5f, -0.5f, false, kRings);
      AddCap(profile, 0.5f, 0.5f, true, kRings);
      b.Lathe(profile, kSegments);
      break;
    }
    case PrimitiveType::Cylinder:
      b.Lathe({{{0.5f, -1}, {1, 0}}, {{0.5f, 1}, {1, 0}}}, kSegments);
      b.Disc(1, 0.5f, {0, 1, 0}, kSegments);
      b.Disc(-1, 0.5f, {0, -1, 0}, kSegments);
      break;
  }
  auto mesh = std::make_shared<Mesh>(EnumNames<PrimitiveType>::Name(type));
  mesh->Set(std::move(b.positions), std::move(b.normals), std::move(b.uv), std::move(b.triangles));
  return mesh;
}

// Being a runtime system ties the cached meshes to one runtime.
struct PrimitiveCache : RuntimeSystem {
  std::map<PrimitiveType, std::shared_ptr<Mesh>> meshes;
};

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Get(PrimitiveType type) {
  if (type == PrimitiveType::None) return nullptr;
  auto& cache = Runtime::Current().GetSystem<PrimitiveCache>().meshes;
  // Indexing creates a null slot on first use, and holding it by reference stores the built mesh
  // in the map.
  auto& slot = cache[type];
  if (!slot) slot = Build(type);
  return slot;
}

// None gives null here too, through Build.
std::shared_ptr<Mesh> PrimitiveMesh::Create(PrimitiveType type) { return Build(type); }

}  // namespace Engine
