#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/localization/language.h"

namespace dentwell::Zelq {

/// The texts of one language.
struct LocalizationText {
    static constexpr std::string_view empty = "####";

    std::map<std::string, std::string, std::less<>> data;  // of several entries with one key, the file's first
    Language loaded_lang = Language::None;

    /// Nothing when the content is not a table in that format. CSV holds a column for each `lang_key`.
    static std::optional<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                    std::string_view lang_key = {});
    /// `{"data": [{"key": ..., "text": ...}]}`
    std::string ToJson() const;

    /// An unknown key gives the default or, with an error in the log when that is empty, "####".
    std::string Get(std::string_view key, std::string_view defValue) const;
};

}  // namespace dentwell::Zelq
