#include "engine/scene/PlayerPrefs.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <utility>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AtomicFile.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsStore : RuntimeSystem {
  PrefsStore() : path((std::filesystem::path(Application::ProfilePath()) / "prefs.json").string()) { Load(); }
  ~PrefsStore() override {
    if (dirty) Write();
  }

  void Load();
  bool Write();

  std::string path;
  std::map<std::string, Value> values;
  bool dirty = false;
};

PrefsStore& Store() { return Runtime::Current().GetSystem<PrefsStore>(); }

void PrefsStore::Load() {
  values.clear();
  dirty = false;
  std::string text;
  if (!AtomicFile::Read(path, text)) return;  // no file yet: an empty store
  auto doc = nlohmann::json::parse(text, nullptr, false);
  bool valid = !doc.is_discarded() && doc.is_object();
  if (valid) {
    for (const char* section : {"int", "float", "string"})
      if (doc.contains(section) && !doc[section].is_object()) valid = false;
  }
  if (!valid) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string aside = path + ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    Log::Error("The preference file " + path + " is unreadable; it was kept as " + aside +
               " and the game starts with empty preferences");
    return;
  }
  // A number its type cannot hold would read as another value (or as an infinity that saves
  // as null), so it is left out and said so.
  auto outOfRange = [this](const std::string& key, const nlohmann::json& v) {
    Log::Warning("The preference '" + key + "' in " + path + " is out of range (" + v.dump() + ") and is skipped");
  };
  if (doc.contains("int"))
    for (auto& [k, v] : doc["int"].items()) {
      if (!v.is_number_integer()) continue;
      const bool fits = v.is_number_unsigned() ? std::in_range<int>(v.get<std::uint64_t>())
                                               : std::in_range<int>(v.get<std::int64_t>());
      if (fits) values[k] = v.get<int>();
      else outOfRange(k, v);
    }
  if (doc.contains("float"))
    for (auto& [k, v] : doc["float"].items()) {
      if (!v.is_number()) continue;
      if (std::fabs(v.get<double>()) <= std::numeric_limits<float>::max()) values[k] = v.get<float>();
      else outOfRange(k, v);
    }
  if (doc.contains("string"))
    for (auto& [k, v] : doc["string"].items())
      if (v.is_string()) values[k] = v.get<std::string>();
}

bool PrefsStore::Write() {
  nlohmann::json doc = {{"int", nlohmann::json::object()},
                        {"float", nlohmann::json::object()},
                        {"string", nlohmann::json::object()}};
  for (const auto& [k, v] : values) {
    if (auto* i = std::get_if<int>(&v)) doc["int"][k] = *i;
    else if (auto* f = std::get_if<float>(&v)) doc["float"][k] = *f;
    else doc["string"][k] = std::get<std::string>(v);
  }
  if (!AtomicFile::Write(path, doc.dump(1))) return false;
  dirty = false;
  return true;
}

template <typename T>
T Get(const std::string& key, T fallback) {
  auto& values = Store().values;
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

template <typename T>
void Set(const std::string& key, T value) {
  auto& store = Store();
  store.values[key] = std::move(value);
  store.dirty = true;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().values.count(key) > 0; }
void PlayerPrefs::DeleteKey(const std::string& key) {
  if (Store().values.erase(key)) Store().dirty = true;
}
void PlayerPrefs::DeleteAll() {
  Store().values.clear();
  Store().dirty = true;
}
bool PlayerPrefs::Save() { return Store().Write(); }

std::string PlayerPrefs::ValueText(const std::string& key) {
  auto& values = Store().values;
  auto it = values.find(key);
  if (it == values.end()) return "";
  if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&it->second)) return fmt::format("{}", *f);
  return std::get<std::string>(it->second);
}

std::string PlayerPrefs::FilePath() { return Store().path; }
void PlayerPrefs::Reload() { Store().Load(); }

}  // namespace Engine
