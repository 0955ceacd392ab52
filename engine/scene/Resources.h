#pragma once
// Resources: assets by resource path under <data>/resources, without the file extension
// ("Prefabs/Character" is data/resources/Prefabs/Character.json). Each asset type has a
// loader for its file extensions; loaded assets are cached per path and type, so every
// Load of the same asset returns the same object. A missing or unreadable resource returns
// null and logs an error naming the path. Paths never leave the resource root.
//
// Built-in kinds: TextAsset (.txt .json .xml .bytes: text and bytes), GameObjectTemplate
// (.json with an "objects" list) and data assets (.json with a "type" naming a registered
// DataAsset type). Other modules register theirs (sprites, clips, fonts) with RegisterLoader.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class TextAsset : public Object {
 public:
  TextAsset(std::string name, std::vector<std::uint8_t> bytes);
  const std::string& Text() const { return _text; }
  const std::vector<std::uint8_t>& Bytes() const { return _bytes; }

 private:
  std::string _text;
  std::vector<std::uint8_t> _bytes;
};

// Base of settings and data assets that data files describe by type name.
class DataAsset : public Object {
 public:
  DataAsset() = default;
};

class Resources {
 public:
  // filePath: the file found; resourcePath: the path asked for (the asset's name).
  using Loader = std::function<std::shared_ptr<Object>(const std::string& filePath, const std::string& resourcePath)>;

  // Registers a loader for assets of `type` stored with one of the extensions (".png").
  static void RegisterLoader(const std::type_info& type, std::vector<std::string> extensions, Loader loader);

  template <typename T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(
        Load(path, typeid(T), [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }));
  }
  // Every asset of type T under the folder (recursively), in path order.
  template <typename T>
  static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    for (const std::string& path : ListAssets(folder))
      if (auto asset = std::dynamic_pointer_cast<T>(Load(
              path, typeid(T), [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }, /*quiet=*/true)))
        out.push_back(std::move(asset));
    return out;
  }

  static std::shared_ptr<Object> Load(const std::string& path, const std::type_info& type,
                                      const std::function<bool(const Object&)>& accepts, bool quiet = false);
  // Resource paths (no extension) of the files under a folder, sorted.
  static std::vector<std::string> ListAssets(const std::string& folder);
  static bool Exists(const std::string& path);
  static std::string Root();
  // Forgets cached assets (their holders keep them alive).
  static void ClearCache();
  // Forgets one cached asset, so it goes when its last holder lets it go.
  static void Unload(const Object* asset);
  // The resource path an asset was loaded from, empty for made ones.
  static std::string PathOf(const Object* asset);
  // True for a relative path that stays inside the resource root.
  static bool IsSafePath(const std::string& path);
};

}  // namespace Engine
