/*
 * Turns a bridge value into short text by visiting the alternative it holds; suffixes and quotes
 * keep types apart, so 42 and 42L differ.
 */
#include "engine/sdk/JavaValue.h"

#include <fmt/format.h>

namespace Engine::Sdk {

std::string DescribeJavaValue(const JavaValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // Branches are picked at compile time. The closing else takes the one type left, the proxy
        // pointer, so a new alternative in JavaValue needs its own branch above it.
        if constexpr (std::is_same_v<T, std::monostate>) return "null";
        else if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::int32_t>) return std::to_string(v);
        else if constexpr (std::is_same_v<T, std::int64_t>) return std::to_string(v) + "L";
        else if constexpr (std::is_same_v<T, double>) return fmt::format("{}", v);
        else if constexpr (std::is_same_v<T, std::string>) return "\"" + v + "\"";
        else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) return fmt::format("[{}]", fmt::join(v, ", "));
        else if constexpr (std::is_same_v<T, std::shared_ptr<JavaObject>>) return v ? "<object>" : "null";
        else return v ? "<proxy " + v->InterfaceName() + ">" : "null";
      },
      value);
}

}  // namespace Engine::Sdk
