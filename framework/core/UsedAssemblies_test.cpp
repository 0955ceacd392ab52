/*
 * Checks both lookups of UsedAssemblies against real loaded libraries, using one table of module,
 * type name and expected answer. Each row is put to TryGetTypes and TryGetType, so the list and
 * the single lookup have to agree.
 */
#include "framework/core/UsedAssemblies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ORBEX::Utility {
namespace {

bool Lists(const std::vector<const Engine::TypeInfo*>& types, const std::string& name) {
  return std::any_of(types.begin(), types.end(), [&](const Engine::TypeInfo* t) { return t->name == name; });
}

TEST(UsedAssemblies, AModuleGivesTheTypesItDefinesAndAnUnloadedOneNone) {
  struct Case {
    const char* module;
    const char* type;
    bool defines;
  };
  // clang-format off
  const Case cases[] = {
      {"framework_core",          "ObsoletedPrefabComponent", true},
      {"framework_core",          "Slider",                   false},  // an engine type
      {"engine_ui",               "Slider",                   true},
      {"engine_ui",               "ObsoletedPrefabComponent", false},
      {"framework_core",          "NoSuchType",               false},
      {UsedAssemblies::asset_bundles, "Slider",               false},  // not loaded
  };
  // clang-format on
  for (const auto& c : cases) {
    // Being registered is not enough: Slider must be listed for engine_ui and missing for
    // framework_core, so returning all registered types would fail.
    const auto types = UsedAssemblies::TryGetTypes(c.module);
    EXPECT_EQ(Lists(types, c.type), c.defines) << c.module << " / " << c.type;
    const Engine::TypeInfo* found = UsedAssemblies::TryGetType(c.module, c.type);
    EXPECT_EQ(found != nullptr, c.defines) << c.module << " / " << c.type;
    // EXPECT_EQ does not stop the test, and rows that expect none leave a null pointer here.
    if (found) {
      EXPECT_EQ(found->name, c.type);
    }
  }
  EXPECT_TRUE(UsedAssemblies::TryGetTypes(UsedAssemblies::video).empty());
}

}  // namespace
}  // namespace ORBEX::Utility
