// The shipped brainrot catalogue as the game loads it: unique ids, each with its icon and its
// name in both languages, and the level-up list in rising order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/progression/BrainrotsConfig.h"
#include "game/progression/IBrainrotService.h"
#include "game/shell/IStaticDataService.h"
#include "game/shell/ShellTestWorld.h"

using namespace Game::Scripts::Infrastructure;

namespace {

// Reads a table from the source tree into a key to text map. A repeated key keeps its last text,
// and a file that cannot be opened makes the parser throw, which fails the test.
std::map<std::string, std::string> TextTable(const char* file) {
  std::ifstream in(std::filesystem::path(TC_SOURCE_DIR) / "data" / "resources" / "LanguageText" / file);
  const nlohmann::json table = nlohmann::json::parse(in);
  std::map<std::string, std::string> texts;
  for (const auto& entry : table["data"]) texts[entry["key"].get<std::string>()] = entry["text"].get<std::string>();
  return texts;
}

}  // namespace

TEST(BrainrotCatalogue, EveryBrainrotHasAUniqueIdAnIconAndANameInBothLanguages) {
  Game::Testing::ShellTestWorld game;
  game.Start();
  const auto& all = game.Resolve<IBrainrotService>()->GetAllConfigs();
  // Stops here on a short catalogue; with an empty one the loop below would pass without checking
  // anything.
  ASSERT_GE(all.size(), 8u);
  const auto english = TextTable("Textenglish.json");
  const auto russian = TextTable("Textrussian.json");
  std::set<std::string> ids;
  for (const auto& config : all) {
    ASSERT_NE(config, nullptr);
    SCOPED_TRACE(config->Id);
    EXPECT_TRUE(ids.insert(config->Id).second) << "ids are unique";
    EXPECT_EQ(config->Id.find(' '), std::string::npos) << "one word, as scenario steps name it";
    EXPECT_NE(config->Icon, nullptr);
    const std::string key = Configs::BrainrotsConfig::NameKey(config->Id);
    // Has to be an assertion that stops the test, since at() below throws for a missing key.
    ASSERT_TRUE(english.contains(key) && russian.contains(key)) << key;
    EXPECT_FALSE(english.at(key).empty());
    EXPECT_NE(english.at(key), russian.at(key)) << "the Russian name is written in Cyrillic";
  }

  const auto levelUp = game.Resolve<IStaticDataService>()->Configs()->LevelUpConfig;
  ASSERT_NE(levelUp, nullptr);
  ASSERT_FALSE(levelUp->LevelList.empty());
  // Compares each level with the one before it, from the second on. Equal values fail too: 100
  // followed by 100 is not a rise.
  for (std::size_t i = 1; i < levelUp->LevelList.size(); ++i)
    EXPECT_GT(levelUp->LevelList[i].xpRequired, levelUp->LevelList[i - 1].xpRequired);
  // Comparing with an empty list, rather than testing for emptiness, prints the logged errors when
  // it fails.
  EXPECT_EQ(game.log.Errors(), std::vector<std::string>{});
}
