/*
 * Backs the material asset: its data fields, its shader check, and reads and writes of its named
 * properties. Data loading and code both set the shader through SetShader, so an unknown name ends
 * up as "lit" either way. Property values sit in one map per kind, so the same name can exist as a
 * float and as a colour independently. Copying goes through CopyPropertiesFromMaterial, which
 * shares textures by pointer and duplicates everything else.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/TypedAssetLoader.h"
#include "engine/scene/TypeRegistry.h"

namespace Engine {
namespace {
const char* const kShaders[] = {"lit", "unlit", "transparent", "sky"};

// V comes from the fallback argument, and the value is returned by copy. The warning is logged on
// every failed read, so code that expects a property to be absent should ask HasProperty first.
template <typename Map, typename V>
V Lookup(const Map& map, const std::string& material, const std::string& name, V fallback) {
  auto it = map.find(name);
  if (it == map.end()) {
    Log::Warning("Material " + material + " has no property " + name);
    return fallback;
  }
  return it->second;
}
}  // namespace

namespace {
const bool typedLoader = RegisterTypedAssetLoader<Material>();
}  // namespace

// The property setters replace a whole map rather than merging into it: loading "colors" with only
// "_Tint" removes a "_Color" set earlier.
const bool Material::registered =
    TypeBuilder<Material>("Material")
        .Property<std::string>(
            "shader", [](const Material& m) { return m.shader; }, [](Material& m, std::string v) { m.SetShader(v); })
        .Field("renderQueue", &Material::renderQueue)
        .Field("keywords", &Material::keywords)
        .Property<std::map<std::string, Color>>(
            "colors", [](const Material& m) { return m._properties.colors; },
            [](Material& m, std::map<std::string, Color> v) { m._properties.colors = std::move(v); })
        .Property<std::map<std::string, float>>(
            "floats", [](const Material& m) { return m._properties.floats; },
            [](Material& m, std::map<std::string, float> v) { m._properties.floats = std::move(v); })
        .Property<std::map<std::string, int>>(
            "ints", [](const Material& m) { return m._properties.ints; },
            [](Material& m, std::map<std::string, int> v) { m._properties.ints = std::move(v); })
        .Property<std::map<std::string, Vector4>>(
            "vectors", [](const Material& m) { return m._properties.vectors; },
            [](Material& m, std::map<std::string, Vector4> v) { m._properties.vectors = std::move(v); })
        .Property<std::map<std::string, std::shared_ptr<Texture2D>>>(
            "textures", [](const Material& m) { return m._properties.textures; },
            [](Material& m, std::map<std::string, std::shared_ptr<Texture2D>> v) {
              m._properties.textures = std::move(v);
            })
        .Done();

Material::Material() { SetName("Material"); }

// The name is set first because SetShader puts Name() in its error message.
Material::Material(std::string shaderName, std::string name) {
  SetName(std::move(name));
  SetShader(shaderName);
}

// The copy's own name is set here because CopyPropertiesFromMaterial leaves names alone. Cloning
// "Red" gives "Red (Instance)", and cloning that appends the suffix again.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>();
  copy->SetName(Name() + " (Instance)");
  copy->CopyPropertiesFromMaterial(*this);
  return copy;
}

bool Material::IsKnownShader(const std::string& name) {
  return std::find(std::begin(kShaders), std::end(kShaders), name) != std::end(kShaders);
}

void Material::SetShader(const std::string& name) {
  if (!IsKnownShader(name)) {
    Log::Error("Material " + Name() + ": unknown shader '" + name + "', using lit");
    shader = "lit";
    return;
  }
  shader = name;
}

// Any queue of zero or more overrides the shader's. A "transparent" material with queue 2000
// therefore returns 2000, and IsTransparent() is then false, since it looks at the queue and not
// at the shader.
int Material::GetRenderQueue() const {
  if (renderQueue >= 0) return renderQueue;
  if (shader == "transparent") return RenderQueue::Transparent;
  if (shader == "sky") return RenderQueue::Background;
  return RenderQueue::Geometry;
}

Color Material::GetColor(const std::string& name) const {
  return Lookup(_properties.colors, Name(), name, Color::Black());
}
float Material::GetFloat(const std::string& name) const { return Lookup(_properties.floats, Name(), name, 0.0f); }
int Material::GetInt(const std::string& name) const { return Lookup(_properties.ints, Name(), name, 0); }
Vector4 Material::GetVector(const std::string& name) const {
  return Lookup(_properties.vectors, Name(), name, Vector4(0, 0, 0, 0));
}
// Skips Lookup so that a missing texture gives null without a warning; MainTexture() relies on
// this for materials that have none.
std::shared_ptr<Texture2D> Material::GetTexture(const std::string& name) const {
  auto it = _properties.textures.find(name);
  return it == _properties.textures.end() ? nullptr : it->second;
}

// Searches the map directly instead of calling GetColor, which would warn and return black when
// the colour is absent.
Color Material::MainColor() const {
  if (auto it = _properties.colors.find("_Color"); it != _properties.colors.end()) return it->second;
  if (auto it = _properties.colors.find("_BaseColor"); it != _properties.colors.end()) return it->second;
  return Color::White();
}

// Writes to the key that MainColor() will read. When only "_BaseColor" exists it is updated in
// place; when both or neither exist, "_Color" is written, because it takes precedence on reading.
void Material::SetMainColor(Color value) {
  if (!_properties.colors.count("_Color") && _properties.colors.count("_BaseColor")) {
    _properties.colors["_BaseColor"] = value;
    return;
  }
  _properties.colors["_Color"] = value;
}

// Checking first keeps each keyword in the list at most once when added this way. Lists loaded
// from data are not filtered, so DisableKeyword erases every match.
void Material::EnableKeyword(const std::string& keyword) {
  if (!IsKeywordEnabled(keyword)) keywords.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) { std::erase(keywords, keyword); }

bool Material::IsKeywordEnabled(const std::string& keyword) const {
  return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  shader = other.shader;
  renderQueue = other.renderQueue;
  keywords = other.keywords;
  _properties = other._properties;
}

}  // namespace Engine
