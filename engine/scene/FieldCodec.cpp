/*
 * Holds the parts of the field codecs that need no template: resolving reference paths, loading
 * assets, and converting quaternions, colours and rectangles. The templates in FieldCodec.h pass a
 * type_info and a callback in place of their type parameter. A value of the wrong shape gives a
 * warning on the load context and leaves the quaternion, colour or rectangle as it was.
 */
#include "engine/scene/FieldCodec.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {

// The path is split at the first '#': "Canvas/Quit#QuitMenu" means the QuitMenu component on the
// object "Canvas/Quit". With no type name, `pick` chooses. The Ref codec defers this call, since
// the target may come later in the file than the reference.
Object* ResolveReference(const std::string& path, const std::type_info& wanted,
                         const std::function<Object*(GameObject*)>& pick, LoadContext& ctx) {
  std::string objectPath = path;
  std::string typeName;
  if (auto hash = path.find('#'); hash != std::string::npos) {
    objectPath = path.substr(0, hash);
    typeName = path.substr(hash + 1);
  }
  GameObject* go = ctx.FindObject(objectPath);
  if (!go) {
    ctx.Warn("reference to a missing object '" + objectPath + "'");
    return nullptr;
  }
  if (!typeName.empty()) {
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info) {
      ctx.Warn("reference names an unknown type '" + typeName + "'");
      return nullptr;
    }
    // The type must match exactly; unlike in bound calls, a component of a derived class is not
    // accepted.
    for (const auto& c : go->Components())
      if (typeid(*c) == *info->type) return c.get();
    ctx.Warn("object '" + objectPath + "' has no " + typeName);
    return nullptr;
  }
  Object* found = pick(go);
  if (!found) ctx.Warn("object '" + objectPath + "' has no component of type " + DemangledTypeName(wanted));
  return found;
}

std::shared_ptr<Object> LoadAssetForField(const std::string& path, const std::type_info& type,
                                          const std::function<bool(const Object&)>& accepts, LoadContext& ctx) {
  auto asset = Resources::Load(path, type, accepts, /*quiet=*/true);
  if (!asset) ctx.Warn("missing resource '" + path + "'");
  return asset;
}

std::string AssetPathOf(const Object* asset) { return Resources::PathOf(asset); }

// "#FF8000" has three pairs, read at offsets 1, 3 and 5 as 255, 128 and 0; alpha keeps its preset
// 255, giving about (1, 0.5, 0, 1). Nine characters add a fourth pair for alpha. `out` is assigned
// only after every pair has parsed.
bool ParseColorText(const std::string& text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    unsigned byte = 0;
    if (std::sscanf(text.c_str() + 1 + i * 2, "%2x", &byte) != 1) return false;
    v[i] = byte;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

void FieldCodec<Quaternion>::Read(const Json& v, Quaternion& out, LoadContext& ctx) {
  if (v.is_array() && v.size() == 3) {
    out = Rotation::Euler(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  } else if (v.is_array() && v.size() == 4) {
    // The file order is x, y, z, w but the constructor takes w first, hence v[3] in front.
    // Normalising makes up for rounded or hand-written numbers, as a rotation needs unit length.
    out = glm::normalize(Quaternion(v[3].get<float>(), v[0].get<float>(), v[1].get<float>(), v[2].get<float>()));
  } else {
    ctx.Warn("expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
  }
}
// Four numbers are written, so reading them back takes the quaternion branch and involves no Euler
// angles.
Json FieldCodec<Quaternion>::Write(const Quaternion& q) { return Json::array({q.x, q.y, q.z, q.w}); }

// Three numbers give an alpha of 1. For a text, the parse in the condition already fills `out`,
// which is why that branch is empty.
void FieldCodec<Color>::Read(const Json& v, Color& out, LoadContext& ctx) {
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
  } else if (v.is_string() && ParseColorText(v.get<std::string>(), out)) {
  } else {
    ctx.Warn("expected a colour [r, g, b, a] or \"#RRGGBBAA\"");
  }
}
Json FieldCodec<Color>::Write(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }

void FieldCodec<Rect>::Read(const Json& v, Rect& out, LoadContext& ctx) {
  if (v.is_array() && v.size() == 4) {
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
  } else {
    ctx.Warn("expected a rectangle [x, y, width, height]");
  }
}
Json FieldCodec<Rect>::Write(const Rect& r) { return Json::array({r.x, r.y, r.width, r.height}); }

}  // namespace Engine
