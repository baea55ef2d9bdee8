#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
/// Replaces one file as `WriteAtomically` does, on a thread of its own, so that the caller does not wait for the disk.
/// Bytes handed over are written after those handed over before; bytes still waiting when newer come are dropped,
/// since the newer replace the file whole. Any copy of the file that the disk holds is a whole one.
class Writer {
public:
    explicit Writer(std::filesystem::path file);
    /// Waits for the last write.
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Write(std::string bytes);
    /// Waits until what was handed over is on the disk, or has failed.
    void Finish();
    /// How each write finished since the last call, in order: empty where it was written, else why it was not.
    std::vector<std::optional<std::string>> TakeOutcomes();

private:
    struct State;
    std::shared_ptr<State> state;  // shared with the thread, which may still be ending when this goes
};

/// Adds lines to the end of one file on a thread of its own, in the order they were handed over, so that the caller
/// does not wait for the disk. Once the file outgrows `cap` bytes, its older lines go, to half of that, the file
/// replaced whole or not at all as `WriteAtomically` does.
class Appender {
public:
    Appender(std::filesystem::path file, std::size_t cap);
    /// Waits for the last lines.
    ~Appender();
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;

    void Append(std::string lines);
    /// Waits until what was handed over is in the file, or has failed.
    void Finish();
    /// Why lines were lost since the last call.
    std::vector<std::string> TakeFailures();

private:
    struct State;
    std::shared_ptr<State> state;  // shared with the thread, which may still be ending when this goes
};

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
