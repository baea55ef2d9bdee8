/*
 * Merges the YAML text files into one table a language and hands the tables out by language or as
 * JSON. Merged does the whole work in its constructor and lives as run state, so Find and ReadFile
 * just read it. kColumns ties a column's name to its language and decides which languages a text
 * must have.
 */
#include "framework/localization/bundled_texts.h"

#include <fmt/core.h>

#include "platform/content/content_files.h"
#include "platform/core/enum_names.h"
#include "platform/core/run_state.h"
#include "platform/core/text.h"

namespace dentwell::Zelq::BundledTexts {
namespace {

constexpr std::pair<std::string_view, Language> kColumns[] = {{"en", Language::English}, {"ru", Language::Russian}};

struct Merged {
    std::map<Language, LocalizationText> tables;

    Merged() {
        // Creates both tables even without files, so Find does not give null for a bundled
        // language.
        for (const auto& [column, language] : kColumns) tables[language].loaded_lang = language;
        for (const std::string& file : Content::FilesIn("texts")) {
            if (!file.ends_with(".yaml")) continue;
            // Not as a document, in which a dollar sign would begin a parameter.
            const Node entries = Node::FromYaml(Content::ReadFile(file).value(), file);
            for (const auto& [key, entry] : entries.Entries()) Add(key, entry);
        }
    }

    void Add(const std::string& key, const Node& entry) {
        for (const auto& [column, language] : kColumns) {
            if (!entry[column]) entry.Fail(fmt::format("the text '{}' lacks '{}'", key, column));
            if (!tables[language].data.emplace(key, entry[column].AsString()).second) {
                entry.Fail(fmt::format("the text '{}' is defined twice", key));
            }
        }
        // Both columns are known to be there, so a third entry is a stray one: {en: Yes, sir, ru:
        // Да} reads 'sir' as a key of its own.
        if (entry.Entries().size() > std::size(kColumns)) {
            entry.Fail(fmt::format("the text '{}' has an unknown language; a text with a comma needs quotes", key));
        }
    }
};

}  // namespace

const LocalizationText* Find(Language language) {
    const auto& tables = RunState<Merged>().tables;
    return tables.contains(language) ? &tables.at(language) : nullptr;
}

std::optional<std::string> ReadFile(std::string_view file) {
    for (const auto& [column, language] : kColumns) {
        if (file == fmt::format("LanguageText/Text{}.json", ToLower(EnumName(language))))
            return Find(language)->ToJson();
    }
    return std::nullopt;
}

}  // namespace dentwell::Zelq::BundledTexts
