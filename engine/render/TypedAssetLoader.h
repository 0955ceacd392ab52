#pragma once
// Asset fields of scene files ask Resources for their exact type and take the first loader
// that produces anything, so each data asset type of this module registers a loader of its
// own type that reads the file as a data asset (sharing its cache entry).
#include <memory>

#include "engine/scene/Resources.h"

namespace Engine {

template <typename T>
bool RegisterTypedAssetLoader() {
  Resources::RegisterLoader(typeid(T), {".json"},
                            [](const std::string&, const std::string& path) -> std::shared_ptr<Object> {
                              // Resources offers this loader again when the data asset loader fails; stop there.
                              static thread_local bool loading = false;
                              if (loading) return nullptr;
                              loading = true;
                              auto asset = Resources::Load(
                                  path, typeid(DataAsset),
                                  [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; },
                                  /*quiet=*/true);
                              loading = false;
                              return std::dynamic_pointer_cast<T>(asset);
                            });
  return true;
}

}  // namespace Engine
