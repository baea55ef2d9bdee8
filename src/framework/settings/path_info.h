#pragma once

#include <string>
#include <string_view>

#include "framework/localization/language.h"
#include "framework/settings/runtime_platform.h"

namespace dentwell {
class Fields;
}

namespace dentwell::Zelq {

/// The path of a file that exists once for each language: a root, the language's name and a postfix.
struct PathInfo {
    /// The prefix that stands for the settings' `global_bundle_storage_path`.
    static constexpr std::string_view kSharedRoot = "main";

    std::string prefix;
    std::string postfix;

    PathInfo() = default;
    PathInfo(std::string root, std::string ending) : prefix(std::move(root)), postfix(std::move(ending)) {}
    PathInfo(std::string ending, std::same_as<bool> auto unique) : postfix(std::move(ending)) { SetUnique(unique); }

    bool IsUnique() const { return prefix != kSharedRoot; }
    void SetUnique(bool unique) { prefix = unique ? "" : kSharedRoot; }

    /// A local language keeps only the root's last folder, which turns a server's address into a content path.
    std::string PathResource(Language lang, bool allow_local_lang, bool force_local) const;
    /// Where a downloadable package lies, by platform and version.
    std::string Path(Language lang) const;
    bool IsHttps() const;
    bool IsLocal() const { return !IsHttps(); }
    std::string ToString() const { return Root() + postfix; }
    static std::string GetPlatformFolderName(RuntimePlatform platform);

    void Describe(Fields& fields);
    bool operator==(const PathInfo&) const = default;

private:
    std::string Root() const;
};

}  // namespace dentwell::Zelq
