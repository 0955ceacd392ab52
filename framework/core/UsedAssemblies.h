#pragma once
// UsedAssemblies: the registered types of one module of the program, a module being one of its
// shared libraries (named as its build target, "framework_core" for libframework_core.so). A
// module that is not loaded gives no types; a lookup never fails loudly.
#include <string>
#include <vector>

#include "engine/scene/TypeRegistry.h"

namespace ORBEX::Utility {

class UsedAssemblies {
 public:
  static constexpr const char* custom = "game";
  static constexpr const char* custom_editor = "game-Editor";
  static constexpr const char* orbex_ads_editor = "ORBEX.ADS-Editor";
  static constexpr const char* asset_bundles = "ORBEX.AssetBundles";
  static constexpr const char* asset_bundles_editor = "ORBEX.AssetBundles-Editor";
  static constexpr const char* video = "ORBEX.VideoModule";

  // The registered types the module defines, in its symbol order; empty when it is not loaded.
  static std::vector<const Engine::TypeInfo*> TryGetTypes(const std::string& assembly_name);
  // The registered type of that name when the module defines it, else none.
  static const Engine::TypeInfo* TryGetType(const std::string& assembly_name, const std::string& type_name);
};

}  // namespace ORBEX::Utility
