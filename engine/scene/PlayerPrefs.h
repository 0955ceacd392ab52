#pragma once
// PlayerPrefs: the preference store of integers, floats and texts. Values live in memory and
// are written to <profile>/prefs.json by Save() (and when the runtime ends with unsaved
// changes), atomically. The file is {"int": {...}, "float": {...}, "string": {...}} with keys
// exactly as the game writes them. A file that cannot be read or parsed is moved aside
// (".unreadable-..." or ".corrupt-..."), reported in the log, and the store starts empty. When
// it cannot be moved aside (or the move cannot be made durable) the store refuses every save of
// the run, so nothing is ever written over it. Temporary files of interrupted saves are removed
// when the store starts.
// A key holds one type at a time: setting it as another type replaces it.
#include <string>

#include "engine/core/Event.h"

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
  // Deletes every key, writes the empty store, and keeps the file empty for the rest of the
  // run: services that still hold values in memory change them there only, and their saves
  // succeed without writing. For a full reset that ends with a restart.
  static void DeleteAllUntilRestart();
  static bool IsClearedUntilRestart();
  // False (logged) when the values are not on disk: the write failed or the store is refused.
  static bool Save();
  // Why the values in memory are not safely stored ("" when they are): the last save failed,
  // or the file could not be read and is kept as it is.
  static std::string SaveProblem();
  // Changes made since the last save that succeeded (or since the file was read).
  static bool HasUnsavedChanges();
  // Raised with the reason each time a save fails.
  static Event<const std::string&>& SaveFailed();
  // The stored value as text ("" when missing): what scenario checks compare.
  static std::string ValueText(const std::string& key);
  static std::string FilePath();
  // Forgets the in-memory values and reads the file again (tests of persistence).
  static void Reload();
};

}  // namespace Engine
