/*
 * Parses CSV text into a map a row: Read cuts the lines, SplitFields cuts each into views, and
 * ValueOf turns a view into a number or a text of its own.
 */
#include "framework/localization/csv_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/core/text.h"

namespace dentwell::Zelq::CSVReader {
namespace {

/// Splits at each comma that has an even number of quotes after it.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    auto quotesAhead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAhead;
        // An odd count means that the comma is inside quotes: in a,"b,c",d the three commas have
        // 2, 1 and 0 quotes ahead, so the middle one does not split.
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        fields.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    // Even an empty line gives one field, so Read may take the front.
    fields.push_back(line.substr(start));
    return fields;
}

Node ValueOf(std::string_view field) {
    while (field.starts_with('"')) field.remove_prefix(1);
    while (field.ends_with('"')) field.remove_suffix(1);
    std::string text = ReplaceAll(field, "\\", "");
    std::string_view number = Trim(text);
    // Just the number loses its plus sign: +5 becomes 5, but +abc stays a text with its plus.
    if (number.starts_with('+')) number.remove_prefix(1);
    if (const auto whole = ParseInt(number)) return *whole;
    if (const auto decimal = ParseNumber(number); decimal && std::isfinite(*decimal)) return *decimal;
    return text;
}

}  // namespace

std::vector<Node> Read(std::string_view data) {
    // A two-character line end leaves an empty line, which is skipped like any other.
    const std::string text = ReplaceAll(data, "\r", "\n");
    const std::vector<std::string_view> lines = Split(text, '\n');
    std::vector<Node> rows;
    if (lines.empty()) return rows;
    const std::vector<std::string_view> columns = SplitFields(lines.front());
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields.front().empty()) continue;
        Node row = Node::Map();
        // A short line lacks its last columns, and fields beyond the header are dropped.
        for (std::size_t i = 0; i < std::min(columns.size(), fields.size()); ++i)
            row = row.With(columns[i], ValueOf(fields[i]));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace dentwell::Zelq::CSVReader
