/*
 * Turns file content into a table of texts by key and looks texts up in it. TryParse picks a
 * reader by format; each reader checks the outer shape and gives nothing if it is wrong, while
 * exceptions thrown further in become a warning and the same empty result. The readers leave
 * `loaded_lang` at None, and ResultLoadTextHandler fills it in when it installs the table.
 */
#include "framework/localization/localization_text.h"

#include "framework/localization/csv_reader.h"
#include "framework/log/zelq_debug.h"
#include "platform/core/text.h"
#include "platform/storage/xml.h"

namespace dentwell::Zelq {
namespace {

// A null value becomes an empty text. Its key still counts as known, so Get returns "" for it and
// not the default.
std::string TextOf(const Node& value) { return value.IsNull() ? "" : value.AsString(); }

std::string TextOf(const XmlElement* element) { return element ? element->text : ""; }

std::optional<LocalizationText> FromJson(std::string_view content) {
    const Node entries = Node::FromJson(content)["data"];
    if (!entries.IsList()) return std::nullopt;
    LocalizationText table;
    for (const Node& entry : entries.Items()) table.data.emplace(entry["key"].AsString(), TextOf(entry["text"]));
    return table;
}

std::optional<LocalizationText> FromXml(std::string_view content) {
    const XmlElement root = XmlElement::Parse(content);
    const XmlElement* entries = root.Child("data");
    if (root.name != "LocalizationText" || !entries) return std::nullopt;
    LocalizationText table;
    for (const XmlElement& entry : entries->children) {
        // Children with another name are skipped. An entry without a "key" child is filed under
        // the empty key, where the first such entry stays.
        if (entry.name == "LocalTextData") table.data.emplace(TextOf(entry.Child("key")), TextOf(entry.Child("text")));
    }
    return table;
}

std::optional<LocalizationText> FromCsv(std::string_view content, std::string_view lang_key) {
    const std::vector<Node> rows = CSVReader::Read(content);
    // Only the first row is asked for the language's column; without rows or without that column
    // there is no table.
    if (rows.empty() || !rows.front().Has(lang_key)) return std::nullopt;
    LocalizationText table;
    // Both cells are trimmed: " menu.play " beside " Play " is stored as "menu.play" with "Play".
    // Lookups do not trim, so a key has to be asked for without the spaces.
    for (const Node& row : rows) table.data.emplace(Trim(TextOf(row["Keys"])), Trim(TextOf(row[lang_key])));
    return table;
}

}  // namespace

std::optional<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                           std::string_view lang_key) {
    try {
        switch (format) {
            // The variants with a single root and with several share one reader, here and for XML.
            case TextFormat::JsonSingleRoot:
            case TextFormat::JsonSeveralRoot:
                return FromJson(content);
            case TextFormat::XmlSingleRoot:
            case TextFormat::XmlSeveralRoot:
                return FromXml(content);
            case TextFormat::Obsolete:
                return FromCsv(content, lang_key);
            default:
                return std::nullopt;
        }
    } catch (const std::exception& e) {
        ZelqDebugExtensions::Warning(ZelqDebug::Localization, fmt::format("Not a text table: {}", e.what()));
        return std::nullopt;
    }
}

// Writes the shape that FromJson reads. Entries come out sorted by key, because the map is, and
// `loaded_lang` is not written, so it is lost on the way through a file.
std::string LocalizationText::ToJson() const {
    std::vector<Node> entries;
    for (const auto& [key, text] : data) entries.push_back(Node::Map({{"key", key}, {"text", text}}));
    return Node::Map({{"data", Node::List(std::move(entries))}}).ToJson();
}

std::string LocalizationText::Get(std::string_view key, std::string_view defValue) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    // A text that is found is returned even when it is empty.
    if (const auto found = data.find(key); found != data.end()) return found->second;
    if (!defValue.empty()) return std::string(defValue);
    ZelqDebugExtensions::Error(ZelqDebug::Localization, fmt::format("Text with key '{}'  does not exist .", key));
    return std::string(empty);
}

}  // namespace dentwell::Zelq
