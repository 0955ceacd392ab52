/*
 * Keeps typed preference values in one map inside a runtime system and moves them between memory
 * and a JSON file. The static functions go through Store(); setters change only the map and mark
 * it dirty, and values reach the file when Write runs from Save, the full reset or the destructor.
 * Load fills the map and also decides whether saving is allowed: a file that can be neither used
 * nor moved aside sets refused, and Write then fails until Load runs again.
 */
#include "engine/scene/PlayerPrefs.h"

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
  PrefsStore() : path((std::filesystem::path(Application::ProfilePath()) / "prefs.json").string()) {
    AtomicFile::RemoveStaleTemporaries(path);
    Load();
  }
  ~PrefsStore() override {
    if (dirty) Write();
  }

  void Load();
  bool Write();
  void Refuse(const std::string& why);
  bool SetAsideOrRefuse(const std::string& label, const std::string& why);

  std::string path;
  std::map<std::string, Value> values;
  bool dirty = false;
  // Why no save may run: the file could not be read and still stands where a save would go.
  std::string refused;
  // The store was wiped for a restart: nothing more of this run reaches the file.
  bool clearedUntilRestart = false;
  std::string saveProblem;
  Event<const std::string&> saveFailed;
};

PrefsStore& Store() { return Runtime::Current().GetSystem<PrefsStore>(); }

// refused blocks Write, while saveProblem makes the reason visible to callers before any save is
// tried.
void PrefsStore::Refuse(const std::string& why) {
  refused = why;
  saveProblem = why;
}

// Moves the file that could not be used out of the way; when that fails, no save may replace it.
bool PrefsStore::SetAsideOrRefuse(const std::string& label, const std::string& why) {
  std::string aside, error;
  if (AtomicFile::SetAside(path, label, aside, error)) {
    Log::Error("The preference file " + path + " " + why + "; it was kept as " + aside +
               " and the game starts with empty preferences");
    // refused stays empty here, so later saves can create a new file at the old path.
    return true;
  }
  Refuse("the preference file " + path + " " + why + " and " + error +
         "; it is left as it is and no preferences are saved this run");
  Log::Error(refused);
  return false;
}

// Resets everything tied to the file's content, but not clearedUntilRestart, so a reload does not
// lift the block set by a full reset.
void PrefsStore::Load() {
  values.clear();
  dirty = false;
  refused.clear();
  saveProblem.clear();
  std::string text, error;
  switch (AtomicFile::TryRead(path, text, error)) {
    case AtomicFile::ReadResult::Missing: return;  // no file yet: an empty store
    case AtomicFile::ReadResult::Failed: SetAsideOrRefuse("unreadable", "is unreadable (" + error + ")"); return;
    case AtomicFile::ReadResult::Read: break;
  }
  // The parser takes a NUL for the end of the text and would ignore what follows it; a
  // preference document never holds one.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  bool valid = text.find('\0') == std::string::npos && !doc.is_discarded() && doc.is_object();
  if (valid) {
    // A missing section is fine, but one of the wrong type rejects the whole document.
    for (const char* section : {"int", "float", "string"})
      if (doc.contains(section) && !doc[section].is_object()) valid = false;
  }
  if (!valid) {
    SetAsideOrRefuse("corrupt", "is unreadable (not a preference document)");
    return;
  }
  // A number its type cannot hold would read as another value (or as an infinity that saves
  // as null), so it is left out and said so.
  auto outOfRange = [this](const std::string& key, const nlohmann::json& v) {
    Log::Warning("The preference '" + key + "' in " + path + " is out of range (" + v.dump() + ") and is skipped");
  };
  if (doc.contains("int"))
    for (auto& [k, v] : doc["int"].items()) {
      // A single entry of the wrong type is skipped silently and the others still load.
      if (!v.is_number_integer()) continue;
      // The parser stores non-negative integers as unsigned, so each kind is checked in its own
      // 64-bit type. 3000000000 does not fit an int and is skipped instead of wrapping to a
      // negative number.
      const bool fits = v.is_number_unsigned() ? std::in_range<int>(v.get<std::uint64_t>())
                                               : std::in_range<int>(v.get<std::int64_t>());
      if (fits) values[k] = v.get<int>();
      else outOfRange(k, v);
    }
  if (doc.contains("float"))
    for (auto& [k, v] : doc["float"].items()) {
      if (!v.is_number()) continue;
      // Compared as a double, before narrowing: 1e39 is a valid double but beyond the float range.
      // As the sections are read in turn, a key found in two of them keeps the later section's
      // value.
      if (std::fabs(v.get<double>()) <= std::numeric_limits<float>::max()) values[k] = v.get<float>();
      else outOfRange(k, v);
    }
  if (doc.contains("string"))
    for (auto& [k, v] : doc["string"].items())
      if (v.is_string()) values[k] = v.get<std::string>();
}

bool PrefsStore::Write() {
  auto fail = [this](const std::string& why) {
    // Stored before the event is raised, so a listener that asks for SaveProblem already gets this
    // reason.
    saveProblem = why;
    saveFailed.Invoke(why);
    return false;
  };
  if (!refused.empty()) {
    Log::Error("The preferences are not saved: " + refused);
    return fail(refused);
  }
  // After a full reset a save counts as successful without touching the file, and the changes stop
  // counting as unsaved.
  if (clearedUntilRestart) {
    dirty = false;
    return true;
  }
  // All three sections are created up front, so an empty store still writes a complete document.
  nlohmann::json doc = {{"int", nlohmann::json::object()},
                        {"float", nlohmann::json::object()},
                        {"string", nlohmann::json::object()}};
  for (const auto& [k, v] : values) {
    if (auto* i = std::get_if<int>(&v)) doc["int"][k] = *i;
    else if (auto* f = std::get_if<float>(&v)) doc["float"][k] = *f;
    else doc["string"][k] = std::get<std::string>(v);
  }
  // On failure dirty stays set, so the destructor tries once more.
  if (!AtomicFile::Write(path, doc.dump(1)))
    return fail("the preferences could not be written to " + path + " (see the log)");
  dirty = false;
  saveProblem.clear();
  return true;
}

// There is no conversion between types: after SetInt("a", 5), GetFloat("a", 1) returns 1.
template <typename T>
T Get(const std::string& key, T fallback) {
  auto& values = Store().values;
  auto it = values.find(key);
  if (it == values.end()) return fallback;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

// Marks the store dirty even when the value is unchanged.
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
  // Deleting a key that is not there leaves nothing to save.
  if (Store().values.erase(key)) Store().dirty = true;
}
void PlayerPrefs::DeleteAll() {
  Store().values.clear();
  Store().dirty = true;
}
void PlayerPrefs::DeleteAllUntilRestart() {
  PrefsStore& store = Store();
  store.values.clear();
  store.dirty = true;
  store.Write();
  // Set only after Write, which would otherwise return early and leave the old values in the file.
  store.clearedUntilRestart = true;
}
bool PlayerPrefs::IsClearedUntilRestart() { return Store().clearedUntilRestart; }
bool PlayerPrefs::Save() { return Store().Write(); }
std::string PlayerPrefs::SaveProblem() { return Store().saveProblem; }
bool PlayerPrefs::HasUnsavedChanges() { return Store().dirty; }
Event<const std::string&>& PlayerPrefs::SaveFailed() { return Store().saveFailed; }

std::string PlayerPrefs::ValueText(const std::string& key) {
  auto& values = Store().values;
  auto it = values.find(key);
  if (it == values.end()) return "";
  if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
  // Gives the shortest text that reads back as the same float, so 0.1f becomes "0.1", where
  // std::to_string would give "0.100000".
  if (auto* f = std::get_if<float>(&it->second)) return fmt::format("{}", *f);
  return std::get<std::string>(it->second);
}

std::string PlayerPrefs::FilePath() { return Store().path; }
// Unsaved changes are dropped, because Load clears the map before it reads.
void PlayerPrefs::Reload() { Store().Load(); }

}  // namespace Engine
