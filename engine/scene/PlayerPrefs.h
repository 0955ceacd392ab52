#pragma once
// PlayerPrefs: the preference store of integers, floats and texts. Values live in memory and
// are written to <profile>/prefs.json by Save() (and when the runtime ends with unsaved
// changes), atomically. The file is {"int": {...}, "float": {...}, "string": {...}} with keys
// exactly as the game writes them. An unreadable file is renamed aside (".corrupt-<time>"),
// reported in the log, and the store starts empty; nothing is ever written over it.
// A key holds one type at a time: setting it as another type replaces it.
#include <string>

namespace Engine {

class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();
  // The stored value as text ("" when missing): what scenario checks compare.
  static std::string ValueText(const std::string& key);
  static std::string FilePath();
  // Forgets the in-memory values and reads the file again (tests of persistence).
  static void Reload();
};

}  // namespace Engine
