/*
 * Numbers and writes recorded runs, and reads runs back from two places: the shipped resources and
 * this device's folder. Saving and the device loader share GetPersistentPath, so both use the same
 * folder, and the loader takes a file only when its name follows the pattern the saver writes.
 * Both loaders decode each file inside its own try block, so one bad file costs only its own
 * replays.
 */
#include "game/multiplayer/BotReplaySaveLoad.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Resources.h"
#include "game/multiplayer/BotReplayReadWriteFileBytes.h"

namespace Game::Scripts::BotSystem {

int BotReplaySaveLoad::CurrentBotReplayIndex() { return Engine::PlayerPrefs::GetInt(BOT_REPLAY_PREFS_KEY, 0); }

void BotReplaySaveLoad::SetCurrentBotReplayIndex(int index) {
  Engine::PlayerPrefs::SetInt(BOT_REPLAY_PREFS_KEY, index);
}

std::string BotReplaySaveLoad::GetPersistentPath(ORBEX::Scenes scene, int fileIndex) {
  return fmt::format("{}/{}/{}{}{}", Engine::Application::PersistentDataPath(), ORBEX::SceneName(scene), FILE_NAME,
                     fileIndex, FILE_FORMAT);
}

bool BotReplaySaveLoad::SaveRecordToFileBin(const BotReplay& replay, ORBEX::Scenes scene) {
  if (replay.recordDatas.empty()) return false;
  const int index = CurrentBotReplayIndex();
  const std::string path = GetPersistentPath(scene, index);
  // The stored number names the file and moves on only after the write succeeded: with 4 stored,
  // BotReplay_4.bytes is written and then 5 is stored.
  if (!BotReplayReadWriteFileBytes::WriteSingleFile(path, replay)) return false;
  SetCurrentBotReplayIndex(index + 1);
  Engine::Log::Info("Saved to: " + path);
  return true;
}

std::vector<BotReplay> BotReplaySaveLoad::LoadAllReplaysFromResources(ORBEX::Scenes scene) {
  const std::string folder = fmt::format("{}/{}", RESOURCES_PATH, ORBEX::SceneName(scene));
  const auto assets = Engine::Resources::LoadAll<Engine::TextAsset>(folder);
  std::vector<BotReplay> replays;
  for (const auto& asset : assets) {
    const std::string path = Engine::Resources::PathOf(asset.get());
    try {
      // An oversized file is refused before any decoding; the throw lands in the handler below and
      // so takes the same log-and-skip path as a corrupt one.
      if (asset->Bytes().size() > BotReplayReadWriteFileBytes::kMaxFileBytes)
        throw BotReplayReadError(fmt::format("replay \"{}\": {} bytes, more than the {} a replay may have", path,
                                             asset->Bytes().size(), BotReplayReadWriteFileBytes::kMaxFileBytes));
      // Decoding fills a vector of its own, so a fault in a file's second replay also drops its
      // first.
      auto read = BotReplayReadWriteFileBytes::DecodeMultiple(asset->Bytes().data(), asset->Bytes().size(), path);
      replays.insert(replays.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    } catch (const std::exception& e) {
      Engine::Log::Error(fmt::format("Skipped a replay file: {}", e.what()));
    } catch (...) {
      Engine::Log::UnknownException("reading the replay file " + path);
    }
  }
  UnloadResources(assets);
  Engine::Log::Info(fmt::format("Loaded {} replays from Resources", replays.size()));
  return replays;
}

std::vector<BotReplay> BotReplaySaveLoad::LoadAllRecordedReplays(ORBEX::Scenes scene) {
  // Only the folder part is used, so any file number would do here.
  const std::filesystem::path folder = std::filesystem::path(GetPersistentPath(scene, 0)).parent_path();
  std::vector<std::pair<int, std::filesystem::path>> files;
  std::error_code error;
  // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const std::size_t prefix = std::string_view(FILE_NAME).size();
    const std::size_t suffix = std::string_view(FILE_FORMAT).size();
    // The length test comes first because the subtraction after it would wrap on a short name.
    // BotReplay_.bytes has exactly 10 + 6 characters, so it holds no number and is passed over
    // too.
    if (name.size() <= prefix + suffix || name.rfind(FILE_NAME, 0) != 0 ||
        name.compare(name.size() - suffix, suffix, FILE_FORMAT) != 0)
      continue;
    const std::string number = name.substr(prefix, name.size() - prefix - suffix);
    int index = 0;
    const auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), index);
    // The number must take up the whole text: in BotReplay_5b.bytes parsing stops at the b, and a
    // number too large for an int reports a fault.
    if (fault == std::errc() && end == number.data() + number.size()) files.emplace_back(index, entry.path());
  }
  // Pairs compare by number first, so 2 comes before 10, which sorting by name would reverse.
  std::sort(files.begin(), files.end());
  std::vector<BotReplay> replays;
  for (const auto& [index, path] : files) {
    try {
      replays.push_back(BotReplayReadWriteFileBytes::ReadSingleFile(path.string()));
    } catch (const std::exception& e) {
      Engine::Log::Error(fmt::format("Skipped a recorded replay: {}", e.what()));
    } catch (...) {
      Engine::Log::UnknownException("reading the recorded replay " + path.string());
    }
  }
  if (!files.empty())
    Engine::Log::Info(fmt::format("Loaded {} recorded replays from {}", replays.size(), folder.string()));
  return replays;
}

void BotReplaySaveLoad::UnloadResources(const std::vector<std::shared_ptr<Engine::TextAsset>>& assets) {
  for (const auto& asset : assets)
    if (asset && asset->Name().rfind(FILE_NAME, 0) == 0) Engine::Resources::Unload(asset.get());
}

}  // namespace Game::Scripts::BotSystem
