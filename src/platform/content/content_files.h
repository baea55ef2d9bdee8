#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/node.h"

/// The files under content/ and those the build baked from them, by their path from there.
namespace dentwell::Content {

/// Empty when there is no such file, or when the path would lead out of the content.
std::optional<std::filesystem::path> Locate(std::string_view file);
std::optional<std::string> ReadFile(std::string_view file);
/// Every file in the folder and below it, sorted, with its extension.
std::vector<std::string> FilesIn(std::string_view folder);

/// The YAML file `path` + ".yaml", parsed once, with the constants filled in; null when there is none.
Node Document(std::string_view path);
/// Adds a document that is in no file, for the length of the run.
void Provide(std::string_view path, std::string_view yaml);

}  // namespace dentwell::Content
