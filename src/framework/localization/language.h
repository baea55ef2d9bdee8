#pragma once

namespace dentwell {

/// The values are stored in the preferences, and the names form the paths of texts, voices and flags.
enum class Language {
    None,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Hindi = 50,
    Filipino,
    Kazakh,
    Taiwanese,
};

namespace Zelq {

/// The file format of the text tables. `none` is a game without texts; `Obsolete` is CSV.
enum class TextFormat : unsigned char {
    none,
    JsonSingleRoot,
    XmlSingleRoot,
    Obsolete,
    JsonSeveralRoot,
    XmlSeveralRoot
};

}  // namespace Zelq
}  // namespace dentwell
