/*
 * Resolves sprite names for text and keeps the results in one table owned by the current runtime.
 * Find tries that table, then turns the name into a resource path, checks it and loads the sprite,
 * storing a success for later calls. Register writes to the same table, so a registered sprite
 * wins over a resource of the same name.
 */
#include "engine/ui/InlineSprites.h"

#include <cctype>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Resources.h"

namespace Engine::UI {
namespace {

struct Table final : RuntimeSystem {
  std::map<std::string, std::shared_ptr<Engine::Sprite>> sprites;  // registered and found ones
  std::set<std::pair<std::string, std::string>> reported;          // (label, name) said missing
};

Table& Sprites() { return Runtime::Current().GetSystem<Table>(); }

bool IsIndex(const std::string& name) {
  // Six digits at most keep std::stoul in range; 1234567 is treated as a resource name instead.
  if (name.empty() || name.size() > 6) return false;
  for (char c : name)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string ResourcePath(const std::string& name) {
  if (!IsIndex(name)) return std::string(InlineSprites::kFolder) + name;
  const auto paths = Resources::ListAssets(InlineSprites::kFolder);
  const std::size_t index = std::stoul(name);
  return index < paths.size() ? paths[index] : std::string();
}

}  // namespace

void InlineSprites::Register(const std::string& name, std::shared_ptr<Engine::Sprite> sprite) {
  Sprites().sprites[name] = std::move(sprite);
}

std::shared_ptr<Engine::Sprite> InlineSprites::Find(const std::string& name, const std::string& where) {
  Table& table = Sprites();
  if (auto it = table.sprites.find(name); it != table.sprites.end()) return it->second;
  const std::string path = ResourcePath(name);
  std::shared_ptr<Engine::Sprite> sprite;
  if (!path.empty() && Resources::IsSafePath(path) && Resources::Exists(path))
    sprite = Resources::Load<Engine::Sprite>(path);
  if (sprite) {
    table.sprites[name] = sprite;
    return sprite;
  }
  // Only the message is held back on repeats; a miss is not stored, so the next call searches
  // again.
  if (table.reported.emplace(where, name).second)
    Log::Error("Text '" + where + "': no inline sprite '" + name + "' (looked for the sprite resource " +
               (path.empty() ? std::string(kFolder) + "<" + name + ">" : path) + "); it is left out");
  return nullptr;
}

}  // namespace Engine::UI
