#pragma once

#include <filesystem>

#include "framework/localization/localization_text.h"
#include "framework/scenes/loadable_object.h"
#include "framework/settings/path_info.h"
#include "platform/core/callback.h"

namespace dentwell::Zelq {

/// Loads the text table of one language: from the content, or from a server by way of a cache.
class LoadableLangText : public LoadableObject {
public:
    /// Called once; without a table when the load has failed.
    using LoadResult = Callback<std::optional<LocalizationText>, Language>;

    /// A format that is neither JSON nor XML is refused with an error, and nothing is ever reported.
    LoadableLangText(const PathInfo& path, TextFormat textFormat, LoadResult result, Language language);

    /// A sawtooth, since the size is not known.
    float progress() const override;
    /// One file for each table and version of the game. Makes the folder when it is missing.
    static std::optional<std::filesystem::path> GetCachePath(std::string_view url);

private:
    Routine GetInstruction() override;
    Routine Download(std::optional<std::filesystem::path> cachePath);
    std::optional<LocalizationText> LoadFromCache(const std::filesystem::path& cachePath) const;
    std::optional<LocalizationText> LoadFromResources() const;
    std::optional<LocalizationText> Parse(const std::optional<std::string>& content) const;
    std::string FileName() const;

    TextFormat format;
    Language targetLang;
    LoadResult onDone;
};

}  // namespace dentwell::Zelq
