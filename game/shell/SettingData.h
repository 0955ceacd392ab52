/*
 * A plain value type for three settings, with a field list that ties each member to its JSON name.
 */
#pragma once
// SettingData: the player's camera sensitivity and volumes, each 0 to 1.
namespace Game::Scripts::Infrastructure {

struct SettingData {
  float CameraSensitivity = 0.5f;
  float MusicVolume = 0.5f;
  float EffectVolume = 0.5f;

  SettingData() = default;
  // The values are stored without clamping, so the caller must pass them within range.
  SettingData(float cameraSensitivity, float musicVolume, float effectVolume)
      : CameraSensitivity(cameraSensitivity), MusicVolume(musicVolume), EffectVolume(effectVolume) {}

  static void JsonFields(auto& field) {
    field("CameraSensitivity", &SettingData::CameraSensitivity);
    field("MusicVolume", &SettingData::MusicVolume);
    field("EffectVolume", &SettingData::EffectVolume);
  }
};

}  // namespace Game::Scripts::Infrastructure
