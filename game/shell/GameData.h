#pragma once
// GameData: the player's general part of the saved record: start scene, name, switches,
// rating and the counters of scenes and play time.
#include <cstdint>
#include <string>

namespace Game::Scripts::Infrastructure {

struct GameData {
  std::string SceneName = "MainMenu";
  std::string PlayerName;
  bool Sound = true;
  bool Music = true;
  bool Vibro = true;
  bool RateGame = false;
  std::int32_t RateGameStar = 0;
  std::int32_t CountScene = 0;
  std::int32_t PlayTime = 0;  // whole seconds

  // The stored order: saved records keep their fields in this order.
  static void JsonFields(auto& field) {
    field("SceneName", &GameData::SceneName);
    field("PlayerName", &GameData::PlayerName);
    field("Sound", &GameData::Sound);
    field("Music", &GameData::Music);
    field("Vibro", &GameData::Vibro);
    field("RateGame", &GameData::RateGame);
    field("RateGameStar", &GameData::RateGameStar);
    field("CountScene", &GameData::CountScene);
    field("PlayTime", &GameData::PlayTime);
  }
};

}  // namespace Game::Scripts::Infrastructure
