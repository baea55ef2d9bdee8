#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ads/ad_types.h"
#include "framework/scenes/scenes.h"
#include "framework/settings/path_info.h"
#include "platform/content/asset.h"

namespace dentwell::Zelq {

struct AudioGroupSettings {
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    bool isMusicLike = false;  // plays on through transitions
    bool isSoloGroup = false;  // a new sound stops the others
    float volume_multiplier = 1;

    void Describe(Fields& fields);
};

/// How the framework is set up for this game: content/ProjectSettings.yaml.
class ZelqSettingsData : public Resource {
public:
    static constexpr std::uint32_t kUnversionedAssets = 0xFFFFFFFF;

    // An empty address hides or disables whatever would open it.
    std::string android_policy_url;
    std::string ios_policy_url;
    std::string android_terms_url;
    std::string ios_terms_url;
    std::string android_store_prefix;  // followed by the application's alias
    std::string ios_store_prefix;
    std::string website_url;

    std::string click_btn_sound = "Button - Click";
    bool audio_controller_debug = false;
    Language audio_standard_lang = Language::Russian;
    std::vector<AudioGroupSettings> audio_groups{{false, false, 0.8f}, {false, false, 1}, {true, true, 0.3f}};

    bool scene_loader_debug = false;
    float transition_duration = 0.5f;  // seconds
    std::string first_scene_name = "MainMenu";
    std::string video_player_scene_name = "VideoPlayer";
    std::string splash_video_path;
    TransitionMethod transition_method = TransitionMethod::Tween;

    std::vector<Language> available_languages{Language::English, Language::Russian};
    std::vector<Language> localized_local_storage;  // never downloaded
    TextFormat locale_text_format = TextFormat::none;
    PathInfo localized_text_path{"LanguageText/Text", ""};

    bool asset_bundle_storage_enabled = false;
    std::string global_bundle_storage_path;
    std::int64_t custom_global_assets_version = kUnversionedAssets;  // 0 follows the application's version
    int asset_bundle_request_timeout = 30;                           // seconds
    std::vector<PathInfo> asssetbundle_pathes;

    bool interstitial_ad_startup_delay = true;
    std::vector<AdTypeFlags> minimum_ad_types;  // they stay on even for a player who has switched ads off

    bool experimental_logic = false;
    bool portrait_orientation_only = false;
    bool static_awake_initialization = true;
    std::string resized_capture_hotkey = "F12";
    bool locking_capture_aspects = false;

    std::uint32_t global_assets_version() const;
    std::string global_assets_version_folder() const;
    AdTypeFlags MinimumAds() const;

    void Describe(Fields& fields) override;
};

namespace ZelqSettings {

/// The defaults when there is no settings file.
const ZelqSettingsData& settings();
bool AllowedAssetBundles();
/// A switch of the developer menu.
bool& isUnlockedProgress();

}  // namespace ZelqSettings
}  // namespace dentwell::Zelq
