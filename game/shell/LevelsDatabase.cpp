/*
 * Looks up a level's data by scene, given as an enum member or as text. The text overloads turn
 * the name into a member and hand over to the enum overloads, which share one linear search. A
 * failed search becomes an error log and an exception in GetByScene, or a warning and false in
 * TryGetByScene.
 */
#include "game/shell/LevelsDatabase.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/EnumNames.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/Utils.h"

namespace Game::Scripts::Infrastructure {
namespace {

// Empty text counts as blank too, as all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which bytes of non-ASCII text can
// be where char is signed.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A Scenes member by its name, case ignored ("none" names None too).
bool TryParseScene(const std::string& text, ORBEX::Scenes& scene) {
  // On a failed match the output argument is left untouched, so callers must check the result
  // before using it.
  for (const auto& [member, name] : Engine::EnumNames<ORBEX::Scenes>::All())
    if (ORBEX::Utils::EqualsIgnoreCase(name, text)) {
      scene = member;
      return true;
    }
  return false;
}

std::string NotFoundText(ORBEX::Scenes scene) {
  return "Данные уровня для сцены '" + ORBEX::SceneName(scene) + "' не найдены.";
}

std::string NotASceneText(const std::string& text) {
  return "Сцена '" + text + "' не является допустимым значением перечисления Scenes.";
}

}  // namespace

const bool LevelsDatabase::registered = Engine::TypeBuilder<LevelsDatabase>("LevelsDatabase")
                                            .Field("LevelStaticData", &LevelsDatabase::LevelStaticData)
                                            .Done();

// Tells which asset a log line is about: its resource path, or its name when it has no path. The
// suffix goes to the log and not into the exception texts.
std::string LevelsDatabase::Context() const {
  const std::string path = Engine::Resources::PathOf(this);
  return " (" + (path.empty() ? Name() : path) + ")";
}

std::shared_ptr<Infrastructure::LevelStaticData> LevelsDatabase::FindFirst(ORBEX::Scenes scene) const {
  for (const auto& level : LevelStaticData)
    if (level && level->Scenes == scene) return level;
  return nullptr;
}

std::shared_ptr<Infrastructure::LevelStaticData> LevelsDatabase::GetByScene(ORBEX::Scenes scene) const {
  // Checked first so that an empty list is told apart from a missing scene. Both out_of_range and
  // invalid_argument derive from logic_error, so a handler for logic_error catches those as well.
  if (LevelStaticData.empty()) {
    const std::string text = "База уровней пуста.";
    Engine::Log::Error(text + Context());
    throw std::logic_error(text);
  }
  if (auto level = FindFirst(scene)) return level;
  const std::string text = NotFoundText(scene);
  Engine::Log::Error(text + Context());
  throw std::out_of_range(text);
}

std::shared_ptr<Infrastructure::LevelStaticData> LevelsDatabase::GetByScene(const std::string& scene) const {
  // Text is checked before the list, so a blank name throws invalid_argument even when the
  // database is empty.
  if (IsBlank(scene)) {
    const std::string text = "Имя сцены пустое.";
    Engine::Log::Error(text + Context());
    throw std::invalid_argument(text + " (Parameter 'scene')");
  }
  ORBEX::Scenes member{};
  if (!TryParseScene(scene, member)) {
    const std::string text = NotASceneText(scene);
    Engine::Log::Error(text + Context());
    throw std::invalid_argument(text + " (Parameter 'scene')");
  }
  return GetByScene(member);
}

bool LevelsDatabase::TryGetByScene(ORBEX::Scenes scene, std::shared_ptr<Infrastructure::LevelStaticData>& data) const {
  // Overwrites the caller's pointer whatever the outcome, leaving null when the scene has no
  // entry.
  data = FindFirst(scene);
  if (data) return true;
  Engine::Log::Warning(NotFoundText(scene) + Context());
  return false;
}

bool LevelsDatabase::TryGetByScene(const std::string& scene,
                                   std::shared_ptr<Infrastructure::LevelStaticData>& data) const {
  ORBEX::Scenes member{};
  // Blank text has no case of its own here: it matches no member name and gets the not-a-scene
  // warning.
  if (!TryParseScene(scene, member)) {
    Engine::Log::Warning(NotASceneText(scene) + Context());
    // The search that would reset the output is not reached on this path, so it is cleared here.
    data = nullptr;
    return false;
  }
  return TryGetByScene(member, data);
}

}  // namespace Game::Scripts::Infrastructure
