#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dentwell::Files {

/// Where the save, the preferences and the device's settings live.
const std::filesystem::path& DataFolder();
/// For what can be fetched again.
std::filesystem::path CacheFolder();
/// `$XDG_DATA_HOME/dentwell`, or the same under `~/.local/share`.
std::filesystem::path DefaultDataFolder();

/// Empty when there is no such file; throws when there is one that cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces the file whole or not at all, even across a power cut, making its folder if need be. Throws on failure.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);
/// Moves a damaged file to a name beside it that is not yet taken, and gives that name. Throws on failure.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// A new, empty folder that goes with all its content when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace dentwell::Files
