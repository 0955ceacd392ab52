/*
 * Moves the progress record between the progress service and one preference string, and reads and
 * writes custom texts as files. Saving lets the writers change the shared record first and then
 * turns it into JSON. Loading works in two steps, text to JSON tree and tree to record, and hands
 * text that fails either step to UnreadableSave.
 */
#include "game/shell/SaveLoadService.h"

#include <exception>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/scene/AtomicFile.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/shell/IFactoryContainer.h"
#include "game/shell/ISavedProgress.h"
#include "game/shell/UnreadableSave.h"

namespace Game::Scripts::Infrastructure {
namespace {

// Nothing is put between the two parts, so path must begin with "/", as the one from SaveDataPath
// does.
std::string CustomFile(const std::string& path) { return Engine::Application::PersistentDataPath() + path; }

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

SaveLoadService::SaveLoadService(std::shared_ptr<Factories::IFactoryContainer> factoryContainer,
                                 std::shared_ptr<IPlayerProgressService> progressService)
    : _factoryContainer(std::move(factoryContainer)), _progressService(std::move(progressService)) {}

void SaveLoadService::SaveProgress() {
  const std::shared_ptr<PlayerProgress> progress = _progressService->Progress();
  if (!progress) {
    Engine::Log::Warning("SaveLoadService: there is no progress record to save yet");
    return;
  }
  // Writers are other features' code: one that fails must not cost the player the save.
  for (const auto& writer : _factoryContainer->ProgressWriters()) {
    if (!writer) continue;
    try {
      writer->UpdateProgress(progress);
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("SaveLoadService: a progress writer failed; the record is saved without it: ") +
                         e.what());
    } catch (...) {
      Engine::Log::UnknownException("SaveLoadService: a progress writer (the record is saved without it)");
    }
  }
  // This sets the preference without calling PlayerPrefs::Save; flushing the store is left to
  // others.
  Engine::PlayerPrefs::SetString(ProgressKey, Engine::Json::Write(*progress, Engine::JsonForm::Game));
}

std::shared_ptr<PlayerProgress> SaveLoadService::LoadProgress() {
  if (!Engine::PlayerPrefs::HasKey(ProgressKey)) return nullptr;
  const std::string text = Engine::PlayerPrefs::GetString(ProgressKey);
  if (IsBlank(text)) return nullptr;  // nothing stored that could be lost
  Engine::Json::Tree tree;
  std::string error;
  if (Engine::Json::Parse(text, tree, error)) {
    // A stored null parses well but holds no record, so it leaves here and gets no backup.
    if (tree.is_null()) return nullptr;
    auto progress = std::make_shared<PlayerProgress>();
    // A failed conversion drops the new object, so a half-filled record never reaches the caller.
    if (Engine::Json::FromTree(tree, *progress, Engine::JsonForm::Game, error)) return progress;
  }
  UnreadableSave::Keep(ProgressKey, text, error);
  return nullptr;
}

void SaveLoadService::WriteCustomText(const std::string& path, const std::string& text) {
  const std::string file = CustomFile(path);
  std::error_code ignored;
  // The error_code overload reports a folder failure without throwing a filesystem_error; the
  // result of the write below decides what is logged.
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  if (!Engine::AtomicFile::Write(file, text))
    Engine::Log::Error("SaveLoadService: could not write the saved file " + file);
}

std::optional<std::string> SaveLoadService::ReadCustomText(const std::string& path) {
  const std::string file = CustomFile(path);
  std::error_code ec;
  // A missing file is a normal case and stays silent; a file that exists but fails to read is
  // logged.
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::string text;
  if (!Engine::AtomicFile::Read(file, text)) {
    Engine::Log::Error("SaveLoadService: could not read the saved file " + file);
    return std::nullopt;
  }
  return text;
}

}  // namespace Game::Scripts::Infrastructure
