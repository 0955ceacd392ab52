/*
 * Turns a resource path without extension into a shared asset object. Load checks the path, looks
 * in the cache, and then goes through the registered loaders, adding each of their extensions to
 * the path until a file exists and its loader makes an object the caller accepts; that object is
 * cached and returned. The loader table is shared by the whole process and gets its built-in
 * entries during static initialization. The cache belongs to the current Runtime, so loading,
 * unloading and PathOf work on that runtime's assets only.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <typeindex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObjectTemplate.h"
#include "engine/scene/TypeRegistry.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

struct LoaderEntry {
  std::type_index type;
  std::vector<std::string> extensions;
  Resources::Loader loader;
};

// Built at first use, so a static initializer in another source file can register a loader before
// this file's own statics have run.
std::vector<LoaderEntry>& Loaders() {
  static std::vector<LoaderEntry> loaders;
  return loaders;
}

// Per runtime, so each test starts with an empty cache.
struct ResourceCache : RuntimeSystem {
  // Keyed by path, then type name, so the entries of one path are neighbours and Load can scan
  // them starting at (path, ""). One object can stand under several keys.
  std::map<std::pair<std::string, std::string>, std::shared_ptr<Object>> assets;
  // These pointers own nothing and rely on assets to keep the object alive, so an asset has to
  // leave both maps together.
  std::map<const Object*, std::string> paths;
};

ResourceCache& Cache() { return Runtime::Current().GetSystem<ResourceCache>(); }

// Replaces what out held. An empty file counts as read and gives no bytes.
bool ReadFile(const fs::path& file, std::vector<std::uint8_t>& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::shared_ptr<Object> LoadTextAsset(const std::string& file, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFile(file, bytes)) {
    Log::Error("Cannot read resource file " + file);
    return nullptr;
  }
  return std::make_shared<TextAsset>(fs::path(path).filename().string(), std::move(bytes));
}

bool ParseJsonFile(const std::string& file, Json& out) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFile(file, bytes)) {
    Log::Error("Cannot read resource file " + file);
    return false;
  }
  out = Json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  if (out.is_discarded()) {
    Log::Error("Resource file " + file + " is not valid JSON");
    return false;
  }
  return true;
}

std::shared_ptr<Object> LoadTemplate(const std::string& file, const std::string& path) {
  Json doc;
  if (!ParseJsonFile(file, doc)) return nullptr;
  if (!doc.is_object() || !doc.contains("objects")) return nullptr;  // not a template
  return std::make_shared<GameObjectTemplate>(path, std::move(doc));
}

std::shared_ptr<Object> LoadDataAsset(const std::string& file, const std::string& path) {
  Json doc;
  if (!ParseJsonFile(file, doc)) return nullptr;
  if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) return nullptr;
  std::string typeName = doc["type"].get<std::string>();
  const TypeInfo* info = TypeRegistry::Find(typeName);
  if (!info || !info->create) {
    Log::Error("Resource " + path + " names an unknown data asset type '" + typeName + "'");
    return nullptr;
  }
  std::shared_ptr<Object> asset(info->create().release());
  asset->SetName(fs::path(path).filename().string());
  LoadContext ctx("resource " + path);
  info->Apply(*asset, doc, ctx);
  ctx.RunFixups();
  return asset;
}

// Order matters for .json. A class derived from DataAsset matches no entry exactly, so its file is
// first read as text, then tried as a template, and both attempts are turned down before
// LoadDataAsset makes the object.
const bool builtinLoaders = [] {
  Resources::RegisterLoader(typeid(TextAsset), {".txt", ".json", ".xml", ".bytes", ".csv"}, LoadTextAsset);
  Resources::RegisterLoader(typeid(GameObjectTemplate), {".json"}, LoadTemplate);
  Resources::RegisterLoader(typeid(DataAsset), {".json"}, LoadDataAsset);
  return true;
}();

}  // namespace

// _text is declared before _bytes and so is built first, copying from bytes before they are moved
// away; swapping the two members would leave the text empty.
TextAsset::TextAsset(std::string name, std::vector<std::uint8_t> bytes)
    : Object(std::move(name)), _text(bytes.begin(), bytes.end()), _bytes(std::move(bytes)) {}

void Resources::RegisterLoader(const std::type_info& type, std::vector<std::string> extensions, Loader loader) {
  Loaders().push_back({std::type_index(type), std::move(extensions), std::move(loader)});
}

std::string Resources::Root() { return (fs::path(Application::DataPath()) / "resources").string(); }

// Compares whole path components, so "a..b" passes, while "a/../b" is refused although it would
// end up inside the root.
bool Resources::IsSafePath(const std::string& path) {
  if (path.empty()) return false;
  fs::path p(path);
  if (p.is_absolute() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

// quiet silences only the final not-found error; a refused path and the errors of the loaders are
// logged all the same.
std::shared_ptr<Object> Resources::Load(const std::string& path, const std::type_info& type,
                                        const std::function<bool(const Object&)>& accepts, bool quiet) {
  if (!IsSafePath(path)) {
    Log::Error("Refused resource path '" + path + "': it must be relative and stay inside the resources folder");
    return nullptr;
  }
  ResourceCache& cache = Cache();
  auto key = std::make_pair(path, std::string(type.name()));
  if (auto it = cache.assets.find(key); it != cache.assets.end()) return it->second;
  // One file is one asset: asked for as another class it already is (its base, say), it is
  // that same object, so references to it compare equal whoever loaded it.
  for (auto it = cache.assets.lower_bound({path, std::string()}); it != cache.assets.end() && it->first.first == path;
       ++it)
    if (it->second && accepts(*it->second)) {
      cache.assets[key] = it->second;
      return it->second;
    }

  // Loaders for exactly this type first, then every other loader whose product fits.
  std::vector<const LoaderEntry*> order;
  // The pointers lead into the registry's vector, which may move when it grows, so a loader must
  // not register another one while it runs.
  for (const auto& entry : Loaders())
    if (entry.type == std::type_index(type)) order.push_back(&entry);
  for (const auto& entry : Loaders())
    if (entry.type != std::type_index(type)) order.push_back(&entry);

  fs::path base = fs::path(Root()) / path;
  for (const LoaderEntry* entry : order) {
    for (const std::string& ext : entry->extensions) {
      fs::path file = base;
      // Appended, not replaced: "Hero.v2" becomes "Hero.v2.json" and keeps its ".v2".
      file += ext;
      std::error_code ec;
      if (!fs::is_regular_file(file, ec)) continue;
      std::shared_ptr<Object> asset;
      // An exception counts as one failed attempt: asset stays null and the next extension or
      // loader gets its turn.
      try {
        asset = entry->loader(file.string(), path);
      } catch (const std::exception& e) {
        Log::Error("Loading resource " + path + " failed: " + e.what());
      } catch (...) {
        Log::Error("Loading resource " + path + " failed: " + DescribeCaught().message);
      }
      if (!asset || !accepts(*asset)) continue;
      cache.assets[key] = asset;
      cache.paths[asset.get()] = path;
      return asset;
    }
  }
  if (!quiet) Log::Error("Resource not found: " + path + " (" + DemangledTypeName(type) + ")");
  return nullptr;
}

std::vector<std::string> Resources::ListAssets(const std::string& folder) {
  std::vector<std::string> out;
  if (!folder.empty() && !IsSafePath(folder)) return out;
  fs::path root = fs::path(Root());
  fs::path dir = root / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file()) continue;
    // Relative to the root, not to the folder, so a result can be passed straight to Load:
    // Replays/deep/c.txt gives "Replays/deep/c".
    fs::path rel = fs::relative(it->path(), root, ec);
    rel.replace_extension();
    out.push_back(rel.generic_string());
  }
  // Door.json and Door.png both give "Door"; unique drops only neighbouring duplicates, hence the
  // sort before it.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Looks for a file with any registered extension, so true doesn't promise that Load succeeds for a
// given type.
bool Resources::Exists(const std::string& path) {
  if (!IsSafePath(path)) return false;
  fs::path base = fs::path(Root()) / path;
  for (const auto& entry : Loaders())
    for (const auto& ext : entry.extensions) {
      fs::path file = base;
      file += ext;
      std::error_code ec;
      if (fs::is_regular_file(file, ec)) return true;
    }
  return false;
}

// Assets still held elsewhere live on, but PathOf no longer knows them and the next Load builds a
// second object.
void Resources::ClearCache() {
  Cache().assets.clear();
  Cache().paths.clear();
}

// Goes through the whole map because the asset may be cached under its own class and under a base
// as well.
void Resources::Unload(const Object* asset) {
  ResourceCache& cache = Cache();
  for (auto it = cache.assets.begin(); it != cache.assets.end();)
    it = it->second.get() == asset ? cache.assets.erase(it) : std::next(it);
  cache.paths.erase(asset);
}

std::string Resources::PathOf(const Object* asset) {
  auto& paths = Cache().paths;
  auto it = paths.find(asset);
  return it == paths.end() ? std::string{} : it->second;
}

}  // namespace Engine
