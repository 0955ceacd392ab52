// Feeds bytes as the player's stored progress record (the preference "Progress") to the save
// store. A text it reads must save to a text that reads back to the same text; a text it
// refuses must be kept whole under the backup key, so that starting afresh loses nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/FactoryContainer.h"
#include "game/shell/ProgressService.h"
#include "game/shell/SaveLoadService.h"

using namespace Game::Scripts::Infrastructure;
using Engine::PlayerPrefs;

namespace {

struct Store {
  Engine::Testing::TestWorld world;
  std::shared_ptr<ProgressService> progress = std::make_shared<ProgressService>();
  SaveLoadService saveLoad{std::make_shared<Factories::FactoryContainer>(), progress};
};

Store& TheStore() {
  static const bool quiet = (Engine::Log::SetEcho(false), true);  // every refused text logs
  static Store store;
  (void)quiet;
  return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Store& store = TheStore();
  const std::string input(reinterpret_cast<const char*>(data), size);
  PlayerPrefs::SetString(SaveLoadService::ProgressKey, input);

  if (std::shared_ptr<PlayerProgress> record = store.saveLoad.LoadProgress()) {
    if (PlayerPrefs::HasKey("Progress.Unreadable")) std::abort();  // read, yet kept aside
    store.progress->SetProgress(record);
    store.saveLoad.SaveProgress();
    const std::string saved = PlayerPrefs::GetString(SaveLoadService::ProgressKey);
    std::shared_ptr<PlayerProgress> again = store.saveLoad.LoadProgress();
    if (!again) std::abort();
    store.progress->SetProgress(again);
    store.saveLoad.SaveProgress();
    if (PlayerPrefs::GetString(SaveLoadService::ProgressKey) != saved) std::abort();
  } else {
    // Refused: unless it held nothing (blanks, or null), the text must be kept whole.
    Engine::Json::Tree tree;
    std::string error;
    const bool nothing = input.find_first_not_of(" \t\r\n") == std::string::npos ||
                         (Engine::Json::Parse(input, tree, error) && tree.is_null());
    if (!nothing && PlayerPrefs::GetString("Progress.Unreadable") != input) std::abort();
  }
  PlayerPrefs::DeleteAll();
  return 0;
}
