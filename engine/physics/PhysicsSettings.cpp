/*
 * Turns JSON text into layer names, a layer collision matrix, gravity and a query flag, and
 * answers lookups on them. A file's text goes through the same parser as text passed in directly.
 * Parsing fills a copy that replaces the object only after the last check, so each early return
 * leaves the old values in force. The matrix holds one 32-bit row per layer and is kept symmetric
 * by writing both rows of a pair.
 */
#include "engine/physics/PhysicsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsConstants.h"

namespace Engine {
namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsSettings::kLayerCount; }

// Returns the first match when names repeat, and -1 when there is none. An empty name is refused
// because unused layers share it.
int FindLayer(const std::array<std::string, PhysicsSettings::kLayerCount>& names, const std::string& name) {
  for (int i = 0; i < PhysicsSettings::kLayerCount; ++i)
    if (!name.empty() && names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

}  // namespace

PhysicsSettings::PhysicsSettings() : _gravity(0, PhysicsConstants::kDefaultGravityY, 0) {
  // A set bit means the pair collides, so all ones lets every layer meet every layer, itself
  // included.
  _collides.fill(0xFFFFFFFFu);
  for (int i = 0; i < kLayerCount; ++i) _layerNames[static_cast<std::size_t>(i)] = LayerMask::LayerToName(i);
}

bool PhysicsSettings::Parse(std::string_view jsonText, std::string_view sourceName) {
  const std::string where(sourceName);
  auto fail = [&](const std::string& why) {
    Log::Error("Physics settings " + where + " ignored: " + why);
    return false;
  };
  // The false argument turns exceptions off: bad syntax comes back as a discarded value, tested
  // next.
  nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");

  // Starting from the current values means that an absent gravity, flag or layers key keeps what
  // was there.
  PhysicsSettings parsed = *this;
  if (root.contains("gravity")) {
    const auto& g = root["gravity"];
    if (!g.is_array() || g.size() != 3 || !g[0].is_number() || !g[1].is_number() || !g[2].is_number())
      return fail("\"gravity\" must be three numbers");
    parsed._gravity = Vector3(g[0].get<float>(), g[1].get<float>(), g[2].get<float>());
  }
  if (root.contains("queriesHitTriggers")) {
    if (!root["queriesHitTriggers"].is_boolean()) return fail("\"queriesHitTriggers\" must be true or false");
    parsed._queriesHitTriggers = root["queriesHitTriggers"].get<bool>();
  }
  if (root.contains("layers")) {
    const auto& layers = root["layers"];
    if (!layers.is_array() || layers.size() > kLayerCount)
      return fail("\"layers\" must be an array of at most 32 names");
    // A list shorter than 32 renames only the first layers; the rest keep their names.
    for (std::size_t i = 0; i < layers.size(); ++i) {
      if (!layers[i].is_string()) return fail("layer " + std::to_string(i) + " is not a string");
      parsed._layerNames[i] = layers[i].get<std::string>();
    }
  }
  // Unlike the other values, the matrix starts afresh on each parse, so pairs ignored earlier do
  // not linger.
  parsed._collides.fill(0xFFFFFFFFu);
  if (root.contains("ignoreCollisions")) {
    const auto& pairs = root["ignoreCollisions"];
    if (!pairs.is_array()) return fail("\"ignoreCollisions\" must be an array of layer pairs");
    for (const auto& pair : pairs) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
        return fail("each entry of \"ignoreCollisions\" must be two layer names");
      // Looked up in the copy, after "layers" was read, so pairs can use names defined in the same
      // text.
      int a = FindLayer(parsed._layerNames, pair[0].get<std::string>());
      int b = FindLayer(parsed._layerNames, pair[1].get<std::string>());
      if (a < 0 || b < 0) return fail("unknown layer in " + pair.dump());
      parsed.IgnoreLayerCollision(a, b, true);
    }
  }
  *this = parsed;
  return true;
}

bool PhysicsSettings::LoadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Info("No physics settings at " + path + ": every layer collides with every layer");
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path);
}

void PhysicsSettings::PublishLayerNames() const {
  for (int i = 0; i < kLayerCount; ++i) LayerMask::SetLayerName(i, _layerNames[static_cast<std::size_t>(i)]);
}

bool PhysicsSettings::LayersCollide(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  // Row layerA, bit layerB. Ignoring 5 and 6 leaves row 5 as 0xFFFFFFBF, whose bit 6 is 0.
  return (_collides[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
}

void PhysicsSettings::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
    Log::Error("IgnoreLayerCollision: layers must be in 0..31, not " + std::to_string(layerA) + " and " +
               std::to_string(layerB));
    return;
  }
  // Applied to both rows below, so the answer does not depend on argument order. For a layer
  // paired with itself the second write changes nothing.
  auto set = [ignore](std::uint32_t& bits, int layer) {
    if (ignore) bits &= ~(1u << layer);
    else bits |= 1u << layer;
  };
  set(_collides[static_cast<std::size_t>(layerA)], layerB);
  set(_collides[static_cast<std::size_t>(layerB)], layerA);
}

std::uint32_t PhysicsSettings::CollisionMask(int layer) const {
  return ValidLayer(layer) ? _collides[static_cast<std::size_t>(layer)] : 0u;
}

const std::string& PhysicsSettings::LayerName(int layer) const {
  // Static, so the reference returned for an invalid layer stays valid after the call.
  static const std::string none;
  return ValidLayer(layer) ? _layerNames[static_cast<std::size_t>(layer)] : none;
}

}  // namespace Engine
