/*
 * Derives the asset version and the default audio group names from plain values, and registers the
 * settings class and two structs it contains during static initialization. The version number and
 * the folder name read the same field, custom_global_assets_version, in which 4294967295 and 0 are
 * special and other numbers stand for themselves. Registration pairs a name with a member pointer,
 * so a new setting needs both a member in the class and an entry in the chain.
 */
#include "framework/core/ORBEXSettingsData.h"

#include "engine/scene/TypeRegistry.h"
#include "framework/core/ConstSettings.h"

namespace ORBEX {

// An index outside the three named ones, negative ones included, still gets a text of its own: 3
// gives "Id 3" and -1 gives "Id -1".
std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
  switch (index) {
    case FX: return "FX";
    case VOICE: return "VOICE";
    case MUSIC: return "MUSIC";
    default: return "Id " + std::to_string(index);
  }
}

// With the default of 4294967295 the result is 1, and a field of 7 gives 7. The value 0 has to be
// caught before the last line, or callers would get 0 in place of the number from ConstSettings.
std::uint32_t ORBEXSettingsData::global_assets_version() const {
  if (custom_global_assets_version == 4294967295u) return 1;
  if (custom_global_assets_version == 0) return ConstSettings::GetVersionNumber();
  return custom_global_assets_version;
}

std::string ORBEXSettingsData::global_assets_version_folder() const {
  // The unset value must be tested here because global_assets_version() turns it into 1, which
  // would give the folder "1" in place of an empty name. The folder text therefore tells an
  // explicit custom version 1 from no custom version, while the number does not.
  if (custom_global_assets_version == 4294967295u) return "";
  return std::to_string(global_assets_version());
}

namespace {
// The && joins the calls into one initializer and stops at the first Add that returns false,
// leaving the later fields unregistered. AudioGroupSettings is the element type of audio_groups;
// PathInfo is used by localized_text_path and asssetbundle_pathes.
const bool structs = Engine::StructFields<AudioGroupSettings>::Add("isMusicLike", &AudioGroupSettings::isMusicLike) &&
                     Engine::StructFields<AudioGroupSettings>::Add("isSoloGroup", &AudioGroupSettings::isSoloGroup) &&
                     Engine::StructFields<AudioGroupSettings>::Add("volume_multiplier",
                                                                   &AudioGroupSettings::volume_multiplier) &&
                     Engine::StructFields<PathInfo>::Add("prefix", &PathInfo::prefix) &&
                     Engine::StructFields<PathInfo>::Add("postfix", &PathInfo::postfix);
}  // namespace

using S = ORBEXSettingsData;
// The compiler checks the member pointer but not the text beside it, so a mistyped name still
// builds. Text and member share one spelling here, asssetbundle_pathes included.
const bool ORBEXSettingsData::registered = Engine::TypeBuilder<S>("ORBEXSettingsData")
                                               .Field("android_policy_url", &S::android_policy_url)
                                               .Field("ios_policy_url", &S::ios_policy_url)
                                               .Field("android_terms_url", &S::android_terms_url)
                                               .Field("ios_terms_url", &S::ios_terms_url)
                                               .Field("click_btn_sound", &S::click_btn_sound)
                                               .Field("audio_controller_debug", &S::audio_controller_debug)
                                               .Field("audio_standard_lang", &S::audio_standard_lang)
                                               .Field("audio_groups", &S::audio_groups)
                                               .Field("scene_loader_debug", &S::scene_loader_debug)
                                               .Field("transition_duration", &S::transition_duration)
                                               .Field("first_scene_name", &S::first_scene_name)
                                               .Field("video_player_scene_name", &S::video_player_scene_name)
                                               .Field("splash_video_path", &S::splash_video_path)
                                               .Field("transition_method", &S::transition_method)
                                               .Field("available_languages", &S::available_languages)
                                               .Field("localized_local_storage", &S::localized_local_storage)
                                               .Field("locale_text_format", &S::locale_text_format)
                                               .Field("localized_text_path", &S::localized_text_path)
                                               .Field("locale_text_request_timeout", &S::locale_text_request_timeout)
                                               .Field("asset_bundle_storage_enabled", &S::asset_bundle_storage_enabled)
                                               .Field("global_bundle_storage_path", &S::global_bundle_storage_path)
                                               .Field("custom_global_assets_version", &S::custom_global_assets_version)
                                               .Field("asset_bundle_request_timeout", &S::asset_bundle_request_timeout)
                                               .Field("asssetbundle_pathes", &S::asssetbundle_pathes)
                                               .Field("minimum_ad_types", &S::minimum_ad_types)
                                               .Field("interstitial_ad_startup_delay",
                                                      &S::interstitial_ad_startup_delay)
                                               .Field("experimental_logic", &S::experimental_logic)
                                               .Field("portrait_orientation_only", &S::portrait_orientation_only)
                                               .Field("static_awake_initialization", &S::static_awake_initialization)
                                               .Field("resized_capture_hotkey", &S::resized_capture_hotkey)
                                               .Field("locking_capture_aspects", &S::locking_capture_aspects)
                                               .Field("hidden_menu_access_code", &S::hidden_menu_access_code)
                                               .Done();

}  // namespace ORBEX
