#pragma once
// Name tables of enumerations whose member names are stored or printed (data files, keys).
// Register once (at static initialisation) with the members' exact names:
//   static const bool registered = EnumNames<Fruit>::Register({{Fruit::Apple, "Apple"}, ...});
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

template <typename E>
class EnumNames {
 public:
  static bool Register(std::vector<std::pair<E, std::string>> names) {
    Table() = std::move(names);
    return true;
  }
  static bool IsRegistered() { return !Table().empty(); }
  // The member's name; its number as text when it has none.
  static std::string Name(E value) {
    for (const auto& [v, n] : Table())
      if (v == value) return n;
    return std::to_string(static_cast<long long>(value));
  }
  static bool TryParse(std::string_view name, E& out) {
    for (const auto& [v, n] : Table())
      if (n == name) {
        out = v;
        return true;
      }
    return false;
  }
  static const std::vector<std::pair<E, std::string>>& All() { return Table(); }

 private:
  static std::vector<std::pair<E, std::string>>& Table() {
    static std::vector<std::pair<E, std::string>> table;
    return table;
  }
};

}  // namespace Engine
