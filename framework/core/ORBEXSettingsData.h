#pragma once
// ORBEXSettingsData: the framework's project settings, a data asset loaded from the resource
// "ProjectSettings". The member defaults are what applies when the resource is missing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "framework/core/FrameworkEnums.h"
#include "framework/core/Languages.h"
#include "framework/core/PathInfo.h"

namespace ORBEX {

struct AudioGroupSettings {
  using IsDataStruct = void;
  static constexpr int FX = 0;
  static constexpr int VOICE = 1;
  static constexpr int MUSIC = 2;

  AudioGroupSettings() = default;
  AudioGroupSettings(bool musicLike, bool soloGroup, float volumeMultiplier)
      : isMusicLike(musicLike), isSoloGroup(soloGroup), volume_multiplier(volumeMultiplier) {}
  // "FX", "VOICE", "MUSIC", or "Id " + the index.
  static std::string GetDefaultNameGroup(int index);

  bool isMusicLike = false;
  bool isSoloGroup = false;
  float volume_multiplier = 1.0f;
};

class ORBEXSettingsData : public Engine::DataAsset {
 public:
  std::string android_policy_url = "https://policies.towerclimb.example/privacy_policy_app.html";
  std::string ios_policy_url = "https://policies.towerclimb.example/privacy_policy_app.html";
  std::string android_terms_url = "https://policies.towerclimb.example/terms_of_use_app.html";
  std::string ios_terms_url = "https://policies.towerclimb.example/terms_of_use_app.html";
  std::string click_btn_sound = "Button - Click";
  bool audio_controller_debug = false;
  Languages::Language audio_standard_lang = Languages::Language::Russian;
  std::vector<AudioGroupSettings> audio_groups = {{false, false, 0.8f}, {false, false, 1.0f}, {true, true, 0.3f}};
  bool scene_loader_debug = false;
  float transition_duration = 0.5f;
  std::string first_scene_name = "MainMenu";
  std::string video_player_scene_name = "VideoPlayer";
  std::string splash_video_path;
  TransitionMethod transition_method = TransitionMethod::Tween;
  std::vector<Languages::Language> available_languages = {Languages::Language::English, Languages::Language::Russian};
  std::vector<Languages::Language> localized_local_storage;
  TextFormat locale_text_format = TextFormat::none;
  PathInfo localized_text_path{"LanguageText/Text", ""};
  float locale_text_request_timeout = 10;  // s of real time a text table's download may take
  bool asset_bundle_storage_enabled = false;
  std::string global_bundle_storage_path;
  std::uint32_t custom_global_assets_version = 4294967295u;
  int asset_bundle_request_timeout = 30;
  std::vector<PathInfo> asssetbundle_pathes;
  AdTypeFlags minimum_ad_types = AdTypeFlags::None;
  bool interstitial_ad_startup_delay = true;
  bool experimental_logic = false;
  bool portrait_orientation_only = false;
  bool static_awake_initialization = true;
  int resized_capture_hotkey = 293;  // F12
  bool locking_capture_aspects = false;
  // The four digits that open the hidden diagnostics menu. A release build has none, so its
  // menu stays shut; the developer build's settings give one.
  std::string hidden_menu_access_code;

  // 1 without a custom version; the application's version number for 0; else the custom one.
  std::uint32_t global_assets_version() const;
  // Empty without a custom version; else the decimal text of global_assets_version().
  std::string global_assets_version_folder() const;

  static const bool registered;
};

}  // namespace ORBEX
