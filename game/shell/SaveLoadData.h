#pragma once
// SaveLoadData: the plain custom record, stored as "/" + Key + "SaveLoadData.dat".
#include <string>

#include "game/shell/ISaveLoadData.h"

namespace Game::Scripts::Infrastructure {

class SaveLoadData : public ISaveLoadData {
 public:
  static constexpr const char* DataPath = "SaveLoadData";
  static constexpr const char* TypeOfData = ".dat";
  // Set to keep several stores apart; empty by default and again in every new runtime.
  static std::string& Key();

  std::string SaveDataPath() const override { return "/" + Key() + DataPath + TypeOfData; }

  static void JsonFields(auto&) {}
};

}  // namespace Game::Scripts::Infrastructure
