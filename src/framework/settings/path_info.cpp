/*
 * Composes the place of a language's file from a root, a lower-case language name and a postfix.
 * The root is the path's own prefix or the one shared in the settings, and the language decides
 * whether the local or the remote form applies. Nothing is cached, so a change of the settings
 * shows in the next call.
 */
#include "framework/settings/path_info.h"

#include "framework/localization/languages.h"
#include "framework/settings/zelq_settings.h"
#include "platform/content/fields.h"
#include "platform/core/text.h"

namespace dentwell::Zelq {
namespace {

constexpr std::string_view kLocalPackages = "StreamingAssets/";

std::string FileName(Language lang) { return lang == Language::None ? "" : ToLower(EnumName(lang)); }

std::string FromLastFolder(const std::string& root) {
    const std::size_t last = root.rfind('/');
    if (last == std::string::npos || last == 0) return root;
    const std::size_t before = root.rfind('/', last - 1);
    return before == std::string::npos ? root : root.substr(before + 1);
}

}  // namespace

void PathInfo::Describe(Fields& fields) {
    fields.Optional("prefix", prefix);
    fields.Optional("postfix", postfix);
}

std::string PathInfo::Root() const { return IsUnique() ? prefix : ZelqSettings::settings().global_bundle_storage_path; }

bool PathInfo::IsHttps() const { return Root().starts_with("https://"); }

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
    const bool local = force_local || (allow_local_lang && Languages::IsLocalStorage(lang));
    return (local ? FromLastFolder(Root()) : Root()) + FileName(lang) + postfix;
}

std::string PathInfo::Path(Language lang) const {
    // An empty root marks the local case for the rest of the method: it selects the packaged
    // folder and leaves the version out.
    const std::string root = Languages::IsLocalStorage(lang) ? "" : Root();
    const std::string version = ZelqSettings::settings().global_assets_version_folder();
    std::string path = root.empty() ? std::string(kLocalPackages) : root;
    path += GetPlatformFolderName(GetTargetPlatform()) + "/";
    if (!root.empty() && !version.empty()) path += version + "/";
    return path + FileName(lang) + postfix;
}

std::string PathInfo::GetPlatformFolderName(RuntimePlatform platform) {
    if (platform == RuntimePlatform::MacOS) return "StandaloneOSXBundles";
    if (platform == RuntimePlatform::Windows) return "StandaloneWindowsBundles";
    return EnumName(platform) + "Bundles";
}

}  // namespace dentwell::Zelq
