#pragma once
// ISaveLoadService: the stores of saved data. The live progress record goes to the
// preference "Progress" (written, not flushed: the next flush of the preference store makes
// it durable); custom records go to files of their own under the persistent-data folder.
//
//   saveLoad->SaveProgress();
//   std::shared_ptr<PlayerProgress> stored = saveLoad->LoadProgress();   // null: none stored
//   saveLoad->SaveCustomData(record);
//   auto record = saveLoad->LoadCustomData<MyRecord>();                 // new when no file
//
// A progress writer that throws is logged and the save goes on. A stored text that cannot
// be read is never lost: LoadProgress keeps it under a backup key and logs that key before it
// reports no record, and an unreadable custom file is left as it is (logged, a new record is
// used until the next save).
#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/shell/ISaveLoadData.h"
#include "game/shell/IService.h"
#include "game/shell/PlayerProgress.h"

namespace Game::Scripts::Infrastructure {

template <typename TData>
concept CustomRecord = std::derived_from<TData, ISaveLoadData> && std::default_initializable<TData>;

class ISaveLoadService : public IService {
 public:
  template <CustomRecord TData>
  void SaveCustomData(const TData& data) {
    WriteCustomText(data.SaveDataPath(), Engine::Json::Write(data, Engine::JsonForm::Game));
  }
  template <CustomRecord TData>
  TData LoadCustomData() {
    return LoadCustomData<TData>(TData().SaveDataPath());
  }
  template <CustomRecord TData>
  TData LoadCustomData(const std::string& path) {
    TData data;
    const std::optional<std::string> text = ReadCustomText(path);
    std::string error;
    if (text && !Engine::Json::TryRead(*text, data, Engine::JsonForm::Game, error))
      Engine::Log::Error("SaveLoadService: the saved file " + path + " is unreadable (" + error +
                         "); a new record is used and the file is left as it is");
    return data;
  }

  // Lets every progress writer of the factory container update the live record, then
  // writes it under "Progress".
  virtual void SaveProgress() = 0;
  // The record stored under "Progress", or null when there is none (or it holds null).
  virtual std::shared_ptr<PlayerProgress> LoadProgress() = 0;

  // The file store behind the custom records: `path` is below the persistent-data folder.
  virtual void WriteCustomText(const std::string& path, const std::string& text) = 0;
  virtual std::optional<std::string> ReadCustomText(const std::string& path) = 0;
};

}  // namespace Game::Scripts::Infrastructure
