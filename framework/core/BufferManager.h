#pragma once
// BufferManager: flags and values that outlive scenes but not the runtime: a runtime's
// teardown empties the table, so no value leaks into the next runtime (or test). A string
// literal is stored as a std::string, so GetVar<std::string> finds it.
#include <any>
#include <memory>
#include <string>
#include <unordered_map>

namespace ORBEX {

class BufferManager {
 public:
  // The stored value when there is one of type T, else the default.
  template <typename T>
  static T GetVar(const std::string& key, T defVar = T{}) {
    if (!Table()) return defVar;
    auto it = Table()->find(key);
    if (it == Table()->end()) return defVar;
    if (const T* value = std::any_cast<T>(&it->second)) return *value;
    return defVar;
  }
  static std::string GetVar(const std::string& key, const char* defVar) { return GetVar<std::string>(key, defVar); }
  template <typename T>
  static void SetVar(const std::string& key, T value) {
    if (!Table()) Table() = std::make_unique<std::unordered_map<std::string, std::any>>();
    (*Table())[key] = std::move(value);
  }
  static void SetVar(const std::string& key, const char* value) { SetVar(key, std::string(value)); }
  static void RemoveVar(const std::string& key) {
    if (!Table()) return;
    Table()->erase(key);
    if (Table()->empty()) Table().reset();
  }
  static bool Exists() { return Table() != nullptr; }

 private:
  static std::unique_ptr<std::unordered_map<std::string, std::any>>& Table() {
    static std::unique_ptr<std::unordered_map<std::string, std::any>> table =
        std::make_unique<std::unordered_map<std::string, std::any>>();
    return table;
  }
  static const bool resetWithRuntime;
};

}  // namespace ORBEX
