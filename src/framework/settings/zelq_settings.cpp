/*
 * Loads the project's settings into the run state and answers questions about them from there. The
 * other accessors and the start-up guard go through that one object, so they agree with each
 * other. The asset version is derived on request from the stored number and, for zero, from the
 * application's version.
 */
#include "framework/settings/zelq_settings.h"

#include "framework/settings/awake_static.h"
#include "framework/settings/const_settings.h"
#include "platform/prelude.h"

namespace dentwell::Zelq {
namespace {

// Keeps the settings together with the developer switch, so both live exactly as long as the run
// state that holds them.
struct LoadedSettings {
    Asset<ZelqSettingsData> container = Resources::Load<ZelqSettingsData>("ProjectSettings");
    bool isUnlockedProgress = false;

    LoadedSettings() {
        // The container is filled in either case, because settings() dereferences it without a
        // test.
        if (!container) container = MakeAsset<ZelqSettingsData>();
    }
};

const Registered<ZelqSettingsData> kTypes;

}  // namespace

void AudioGroupSettings::Describe(Fields& fields) {
    fields.Optional("isMusicLike", isMusicLike);
    fields.Optional("isSoloGroup", isSoloGroup);
    fields.Optional("volume_multiplier", volume_multiplier);
}

// The strings are the keys of the settings file, so changing the spelling of one cuts it off from
// the values in existing files. A new member needs its own line here to be read at all.
void ZelqSettingsData::Describe(Fields& fields) {
    fields.Optional("android_policy_url", android_policy_url);
    fields.Optional("ios_policy_url", ios_policy_url);
    fields.Optional("android_terms_url", android_terms_url);
    fields.Optional("ios_terms_url", ios_terms_url);
    fields.Optional("android_store_prefix", android_store_prefix);
    fields.Optional("ios_store_prefix", ios_store_prefix);
    fields.Optional("website_url", website_url);
    fields.Optional("click_btn_sound", click_btn_sound);
    fields.Optional("audio_controller_debug", audio_controller_debug);
    fields.Optional("audio_standard_lang", audio_standard_lang);
    fields.Optional("audio_groups", audio_groups);
    fields.Optional("scene_loader_debug", scene_loader_debug);
    fields.Optional("transition_duration", transition_duration);
    fields.Optional("first_scene_name", first_scene_name);
    fields.Optional("video_player_scene_name", video_player_scene_name);
    fields.Optional("splash_video_path", splash_video_path);
    fields.Optional("transition_method", transition_method);
    fields.Optional("available_languages", available_languages);
    fields.Optional("localized_local_storage", localized_local_storage);
    fields.Optional("locale_text_format", locale_text_format);
    fields.Optional("localized_text_path", localized_text_path);
    fields.Optional("asset_bundle_storage_enabled", asset_bundle_storage_enabled);
    fields.Optional("global_bundle_storage_path", global_bundle_storage_path);
    fields.Optional("custom_global_assets_version", custom_global_assets_version);
    fields.Optional("asset_bundle_request_timeout", asset_bundle_request_timeout);
    fields.Optional("asssetbundle_pathes", asssetbundle_pathes);
    fields.Optional("interstitial_ad_startup_delay", interstitial_ad_startup_delay);
    fields.Optional("minimum_ad_types", minimum_ad_types);
    fields.Optional("experimental_logic", experimental_logic);
    fields.Optional("portrait_orientation_only", portrait_orientation_only);
    fields.Optional("static_awake_initialization", static_awake_initialization);
    fields.Optional("resized_capture_hotkey", resized_capture_hotkey);
    fields.Optional("locking_capture_aspects", locking_capture_aspects);
}

// The stored number has three cases: kUnversionedAssets gives 1, 0 gives the application's
// version, so "1.2.3" becomes 123, and any other number stands for itself. The member has 64 bits,
// so it can hold the unsigned marker 4294967295 without a change of sign.
std::uint32_t ZelqSettingsData::global_assets_version() const {
    if (custom_global_assets_version == kUnversionedAssets) return 1;
    if (custom_global_assets_version == 0) return ConstSettings::GetVersionNumber();
    return static_cast<std::uint32_t>(custom_global_assets_version);
}

std::string ZelqSettingsData::global_assets_version_folder() const {
    // The marker itself is tested, because global_assets_version() gives 1 both for unversioned
    // assets and for a real version 1. The empty text makes PathInfo::Path leave out the version
    // folder.
    return custom_global_assets_version == kUnversionedAssets ? "" : std::to_string(global_assets_version());
}

AdTypeFlags ZelqSettingsData::MinimumAds() const {
    AdTypeFlags flags = AdTypeFlags::None;
    // Flags are joined by OR, so a type listed twice changes nothing and an empty list gives None.
    for (const AdTypeFlags type : minimum_ad_types) flags = flags | type;
    return flags;
}

// The reference points into the run state's container, so it must not be kept beyond the life of
// that state.
const ZelqSettingsData& ZelqSettings::settings() { return *RunState<LoadedSettings>().container; }

bool ZelqSettings::AllowedAssetBundles() { return settings().asset_bundle_storage_enabled; }

// Gives a reference so that the caller can also set the switch. It is no part of the described
// data, so the settings file does not supply it.
bool& ZelqSettings::isUnlockedProgress() { return RunState<LoadedSettings>().isUnlockedProgress; }

bool AwakeStatic::enabled() { return ZelqSettings::settings().static_awake_initialization; }

void AwakeStatic::Done() {
    // A plain return would end only this function, while the exception leaves the calling hook as
    // well. Whatever the hook did before this call has already happened, and a catch inside the
    // hook would let it run on.
    if (!enabled()) throw SkipAwakeStatic();
}

}  // namespace dentwell::Zelq
