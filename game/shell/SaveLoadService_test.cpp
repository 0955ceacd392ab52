/*
 * Tests saving and loading of the progress record and of custom records inside a TestWorld. The
 * fixture joins a ProgressService to the save service, so a record set on the first is what
 * SaveProgress writes. Small writer, factory and container classes feed progress writers into the
 * save. The tests then look at the preference strings, the files and the captured log, including
 * what happens to texts that cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <typeindex>

#include "engine/core/Application.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "game/shell/IFactoryContainer.h"
#include "game/shell/ISavedProgress.h"
#include "game/shell/ProgressService.h"
#include "game/shell/SaveLoadData.h"
#include "game/shell/SaveLoadService.h"

using namespace Game::Scripts::Infrastructure;
using Engine::PlayerPrefs;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// A writer that stamps the record, so a test sees that writers run before the text is made.
class StampingWriter final : public ISavedProgress {
 public:
  void LoadProgress(const std::shared_ptr<PlayerProgress>&) override {}
  void UpdateProgress(const std::shared_ptr<PlayerProgress>& progress) override {
    progress->CheckpointData->CheckpointNumber = 11;
  }
};

// Writers that fail, as code the save does not own may.
class ThrowingWriter final : public ISavedProgress {
 public:
  // True throws a std::exception and false throws an int, so the two catch clauses of SaveProgress
  // can both be reached.
  explicit ThrowingWriter(bool standardError) : _standardError(standardError) {}
  void LoadProgress(const std::shared_ptr<PlayerProgress>&) override {}
  void UpdateProgress(const std::shared_ptr<PlayerProgress>&) override {
    if (_standardError) throw std::runtime_error("the writer broke");
    throw 42;
  }

 private:
  bool _standardError;
};

// Serves one list in two roles, as readers and as writers; FactoriesOf passes the writers on to
// the save.
class WritersFactory final : public Factories::IFactory {
 public:
  explicit WritersFactory(std::vector<std::shared_ptr<ISavedProgress>> writers) : _writers(std::move(writers)) {}
  std::vector<std::shared_ptr<ISaveProgressReader>> ProgressReaders() const override {
    // The braces pick the iterator-range constructor, which converts each pointer to its reader
    // base; the copies share ownership with _writers.
    return {_writers.begin(), _writers.end()};
  }
  std::vector<std::shared_ptr<ISavedProgress>> SavedProgresses() const override { return _writers; }
  void Cleanup() override {}

 private:
  std::vector<std::shared_ptr<ISavedProgress>> _writers;
};

// Flattens the factories' lists in order, so writers run in the order in which a test lists them.
class FactoriesOf final : public Factories::IFactoryContainer {
 public:
  explicit FactoriesOf(std::vector<std::shared_ptr<Factories::IFactory>> factories)
      : _factories(std::move(factories)) {}
  std::vector<std::shared_ptr<Factories::IFactory>> Factories() const override { return _factories; }
  std::vector<std::shared_ptr<ISaveProgressReader>> ProgressReaders() const override {
    std::vector<std::shared_ptr<ISaveProgressReader>> all;
    for (const auto& f : _factories)
      for (const auto& r : f->ProgressReaders()) all.push_back(r);
    return all;
  }
  std::vector<std::shared_ptr<ISavedProgress>> ProgressWriters() const override {
    std::vector<std::shared_ptr<ISavedProgress>> all;
    for (const auto& f : _factories)
      for (const auto& w : f->SavedProgresses()) all.push_back(w);
    return all;
  }
  // The save service asks the container for nothing but ProgressWriters, so lookup by type can
  // give null here.
  std::shared_ptr<Factories::IFactory> Get(const std::type_info&) const override { return nullptr; }
  void Set(const std::type_info&, std::shared_ptr<Factories::IFactory>) override {}

 private:
  std::vector<std::shared_ptr<Factories::IFactory>> _factories;
};

// Members are built from top to bottom, so world and log exist before the services, and they are
// destroyed in reverse. The container made here has no factories, so no writers run unless a test
// replaces saveLoad.
struct SaveLoadFixture : ::testing::Test {
  TestWorld world;
  LogCapture log;
  std::shared_ptr<ProgressService> progress = std::make_shared<ProgressService>();
  std::shared_ptr<SaveLoadService> saveLoad = std::make_shared<SaveLoadService>(
      std::make_shared<FactoriesOf>(std::vector<std::shared_ptr<Factories::IFactory>>{}), progress);

  std::shared_ptr<PlayerProgress> FreshRecord() {
    auto record = std::make_shared<PlayerProgress>();
    // The tests and StampingWriter go straight through nested members such as GameData and
    // CheckpointData, so the record is initialised before it is handed out.
    record->InitializeFields();
    return record;
  }
};

// The defaults, 0 coins and the note "none", tell a test that nothing was loaded.
struct NoteRecord final : ISaveLoadData {
  std::string SaveDataPath() const override { return "/custom/Record.dat"; }
  int Coins = 0;
  std::string Note = "none";
  static void JsonFields(auto& field) {
    field("Coins", &NoteRecord::Coins);
    field("Note", &NoteRecord::Note);
  }
};

}  // namespace

TEST_F(SaveLoadFixture, TheSavedRecordReadsBackAfterTheStoreIsFlushedAndReloaded) {
  auto record = FreshRecord();
  record->GameData->PlayerName = "Climber";
  record->InventoryData->Inventory["coin_pack"] = 3;
  progress->SetProgress(record);
  saveLoad->SaveProgress();
  // Flushing and then reloading makes the load below depend on what was stored, not on what was
  // still in memory.
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::Reload();

  auto loaded = saveLoad->LoadProgress();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GameData->PlayerName, "Climber");
  EXPECT_EQ(loaded->InventoryData->Inventory.at("coin_pack"), 3);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SaveLoadFixture, NothingStoredOrAStoredNullGivesNoRecordAndNoBackup) {
  EXPECT_EQ(saveLoad->LoadProgress(), nullptr);
  // With the missing key checked above, these texts cover the quiet ways out of LoadProgress: a
  // parsed null, an empty text and one of spaces only.
  for (const char* text : {"null", "", "  "}) {
    SCOPED_TRACE(text);
    PlayerPrefs::SetString(SaveLoadService::ProgressKey, text);
    EXPECT_EQ(saveLoad->LoadProgress(), nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("Progress.Unreadable"));
  }
  EXPECT_TRUE(log.Errors().empty());
}

// Writers update the record before its text is made; one that throws is logged and the
// record is still saved with what the others wrote.
TEST_F(SaveLoadFixture, ProgressWritersUpdateTheRecordFirstAndAFailingWriterDoesNotStopTheSave) {
  // A failing writer stands on each side of the stamping one. Finding 11 in the text therefore
  // shows that the loop went on after the first throw and that the last throw did not stop the
  // save.
  const std::vector<std::shared_ptr<ISavedProgress>> writers = {std::make_shared<ThrowingWriter>(true),
                                                                std::make_shared<StampingWriter>(),
                                                                std::make_shared<ThrowingWriter>(false)};
  saveLoad = std::make_shared<SaveLoadService>(std::make_shared<FactoriesOf>(
                                                   std::vector<std::shared_ptr<Factories::IFactory>>{
                                                       std::make_shared<WritersFactory>(writers)}),
                                               progress);
  progress->SetProgress(FreshRecord());
  saveLoad->SaveProgress();
  EXPECT_NE(PlayerPrefs::GetString("Progress").find(R"("CheckpointNumber":11)"), std::string::npos);
  // The standard exception goes through Error and the thrown int through UnknownException, so the
  // two log types are added up to reach 2.
  EXPECT_EQ(log.Count(Engine::LogType::Exception) + log.Count(Engine::LogType::Error), 2);
  EXPECT_TRUE(log.Contains("the writer broke"));
}

// The player's only copy survives a text the record cannot be read from: it is kept under a
// backup key that the error names, and a second bad text does not overwrite the first.
TEST_F(SaveLoadFixture, AnUnreadableRecordIsKeptUnderABackupKeyThatTheLogNames) {
  // The text stops inside a key name, which leaves a string and two objects open.
  const std::string fresh = "{\"GameData\":{\"PlayerName\":\"Ann\",\"PlayTime\":9000},\"CheckpointData\":{\"Checkp";
  // clang-format off
  const std::string unreadable[] = {
    fresh,                                                        // truncated mid-write
    std::string("\x7f" "ELF\x02\x01\0\0\x13" "\xc3\xbf\xd0\x96", 13),   // binary garbage
    R"({"GameData":{"PlayTime":"a lot"}})",                       // a value of the wrong type
    R"({"CheckpointData":{"CheckpointNumber":99999999999}})",     // out of range
    R"([1,2,3])",                                                 // not a record at all
  };
  // clang-format on
  int attempt = 0;
  for (const std::string& text : unreadable) {
    SCOPED_TRACE(attempt);
    ++attempt;
    // Clearing in each round lets the check below expect exactly one error for the current text.
    log.Clear();
    PlayerPrefs::SetString(SaveLoadService::ProgressKey, text);

    EXPECT_EQ(saveLoad->LoadProgress(), nullptr);

    // Backups stay in place between rounds, so each text needs the next free key: the first goes
    // to "Progress.Unreadable", the second to "Progress.Unreadable.2" and the fifth to
    // "Progress.Unreadable.5".
    const std::string backup = attempt == 1 ? "Progress.Unreadable" : "Progress.Unreadable." + std::to_string(attempt);
    // Whole strings are compared, so the zero bytes inside the second text have to survive as
    // well.
    EXPECT_EQ(PlayerPrefs::GetString(backup), text);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("'Progress'"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("'" + backup + "'"), std::string::npos) << log.Errors()[0];
  }
  // What the start-up does next: a fresh record saved at once leaves every backup as it was.
  progress->SetProgress(FreshRecord());
  saveLoad->SaveProgress();
  EXPECT_EQ(PlayerPrefs::GetString("Progress.Unreadable"), fresh);
}

TEST_F(SaveLoadFixture, CustomRecordsRoundTripThroughTheirFilesAndAnUnreadableFileIsLeftAlone) {
  EXPECT_EQ(saveLoad->LoadCustomData<NoteRecord>().Note, "none");  // no file yet

  NoteRecord record;
  record.Coins = 25;
  record.Note = "kept";
  saveLoad->SaveCustomData(record);
  const NoteRecord back = saveLoad->LoadCustomData<NoteRecord>();
  EXPECT_EQ(back.Coins, 25);
  EXPECT_EQ(back.Note, "kept");
  // The overload with an explicit path reads the same file that SaveDataPath names.
  EXPECT_EQ(saveLoad->LoadCustomData<NoteRecord>("/custom/Record.dat").Coins, 25);

  const std::string file = Engine::Application::PersistentDataPath() + "/custom/Record.dat";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the load below.
  std::ofstream(file, std::ios::trunc) << R"({"Coins":2)";
  // The closing brace is missing. Coins must come back as the default 0 and not as 2, so nothing
  // of a broken text may reach the result.
  EXPECT_EQ(saveLoad->LoadCustomData<NoteRecord>().Coins, 0);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("/custom/Record.dat"), std::string::npos) << log.Errors()[0];
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"Coins":2)");
}

TEST(SaveLoadData, ItsFileNameCarriesTheStaticKey) {
  TestWorld world;
  // The key is static and outlives every object, so this line relies on it being empty when the
  // test starts. After the assignment a newly made object picks up the new key.
  EXPECT_EQ(SaveLoadData().SaveDataPath(), "/SaveLoadData.dat");
  SaveLoadData::Key() = "slot2";
  EXPECT_EQ(SaveLoadData().SaveDataPath(), "/slot2SaveLoadData.dat");
}

// A write cut short at any byte: the text either still reads as a record or is kept whole.
TEST_F(SaveLoadFixture, EveryTruncationOfASavedRecordReadsOrIsKeptWhole) {
  auto record = FreshRecord();
  record->InventoryData->Inventory["coin_pack"] = 3;
  // The long number makes some of the cuts fall between digits.
  record->TimeTrackData->TimeTracks["RateMe"] = 638'700'000'000'000'000;
  progress->SetProgress(record);
  saveLoad->SaveProgress();
  const std::string saved = PlayerPrefs::GetString("Progress");
  // Length 0 is left out because an empty text counts as blank and is neither read nor kept; the
  // full length is left out because it is no truncation.
  for (std::size_t length = 1; length < saved.size(); ++length) {
    const std::string cut = saved.substr(0, length);
    PlayerPrefs::SetString("Progress", cut);
    const bool read = saveLoad->LoadProgress() != nullptr;
    const bool kept = PlayerPrefs::GetString("Progress.Unreadable") == cut;
    // Exactly one of the two must hold: a cut that is both read and kept fails, and so does one
    // that is neither.
    EXPECT_NE(read, kept) << cut;
    // Without this the next cut would go to a numbered key, and the comparison with
    // "Progress.Unreadable" would fail.
    PlayerPrefs::DeleteKey("Progress.Unreadable");
  }
}
