/*
 * Replaces whole files by writing a temporary beside them and renaming it, and appends lines to
 * files with a size cap. Writer and Appender hand this work to a FileThread: their calls store
 * bytes under its lock, the thread takes them, works off the lock and records how it went, and the
 * owner collects the results later. Failures in direct calls throw; on the thread they become
 * text. Destroying a Writer or an Appender waits for its work.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/core/error.h"
#include "platform/scene/engine.h"

namespace dentwell::Files {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it must come straight after the call that failed.
[[noreturn]] void Fail(std::string_view action, const fs::path& file) {
    throw Error("cannot {} {}: {}", action, file.string(), std::strerror(errno));
}

class Descriptor {
public:
    // A failed open leaves a negative number, and errno for the caller to look at first.
    Descriptor(const fs::path& file, int flags) : number(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int number;
};

/// Writes all of `bytes`, however many calls the system takes, going on after an interrupted one.
void WriteAll(const Descriptor& output, std::string_view bytes, const fs::path& file) {
    if (output.number < 0) Fail("write", file);
    while (!bytes.empty()) {
        const ssize_t written = write(output.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", file);
        if (written > 0) bytes.remove_prefix(written);
    }
}

void WriteDurably(const fs::path& file, std::string_view bytes) {
    const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    WriteAll(output, bytes, file);
    // On disk before WriteAtomically renames it, or a crash could leave the new name on missing
    // contents.
    if (fsync(output.number) != 0) Fail("write", file);
}

}  // namespace

const fs::path& DataFolder() { return Engine::Options().dataFolder; }

fs::path CacheFolder() { return DataFolder() / "cache"; }

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as the XDG specification asks.
    if (dataHome && dataHome[0] == '/') return fs::path(dataHome) / "dentwell";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/dentwell";
}

std::optional<std::string> Read(const fs::path& file) {
    const Descriptor input(file, O_RDONLY);
    // A missing file is an ordinary answer, while one that exists but cannot be opened throws.
    if (input.number < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (input.number < 0) Fail("read", file);
    std::string bytes;
    for (char block[1 << 16];;) {
        const ssize_t count = read(input.number, block, sizeof block);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) bytes.append(block, count);
    }
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path folder = fs::absolute(file).parent_path();
    // In the same folder, as a rename replaces atomically only within one file system. The name is
    // fixed, so a file must have one writer at a time.
    const fs::path temporary = file.string() + ".tmp";
    std::error_code reportedByTheWrite;
    fs::create_directories(folder, reportedByTheWrite);
    try {
        WriteDurably(temporary, bytes);
        if (rename(temporary.c_str(), file.c_str()) != 0) Fail("replace", file);
    } catch (...) {
        // The old file is still whole here, since the rename is the last step that can throw.
        unlink(temporary.c_str());
        throw;
    }
    // The new name itself is durable only once the folder is.
    if (const Descriptor parent(folder, O_RDONLY | O_DIRECTORY); parent.number >= 0) fsync(parent.number);
}

namespace {

/// One file's disk work on a thread that runs only while there is work: none is left behind for a process that forks.
/// The thread takes what waits before it ends, so work handed over while it runs is never left undone.
struct FileThread {
    fs::path file;
    std::mutex lock;
    std::condition_variable idle;
    bool running = false;

    FileThread() = default;
    FileThread(const FileThread&) = delete;
    FileThread& operator=(const FileThread&) = delete;
    virtual ~FileThread() = default;

    /// Under `lock`: the next bytes to handle, or nothing once none wait.
    virtual std::optional<std::string> Take() = 0;
    /// Off the lock: does the work. Throws on failure.
    virtual void Handle(std::string_view bytes) = 0;
    /// Under `lock`: how the work went, empty where it was done.
    virtual void Record(std::optional<std::string> failure) = 0;

    /// Under `lock`, once work waits: starts the thread unless one runs. `self` keeps this for the thread.
    static void Start(const std::shared_ptr<FileThread>& self) {
        // This flag changes under the lock alone: while it is true, the thread will still call
        // Take and find the new work.
        if (std::exchange(self->running, true)) return;
        std::thread([self] { self->Run(); }).detach();
    }

    // Returns at once when no thread runs. Record comes before running turns false, so afterwards
    // the results are complete.
    void Finish() {
        std::unique_lock held(lock);
        idle.wait(held, [this] { return !running; });
    }

private:
    void Run() {
        std::unique_lock held(lock);
        while (std::optional<std::string> bytes = Take()) {
            // Handle runs unlocked, so Write and Append need not wait for the disk.
            held.unlock();
            std::optional<std::string> failure;
            // An exception that left the thread would end the process, so it travels as text.
            try {
                Handle(*bytes);
            } catch (const std::exception& error) {
                failure = error.what();
            }
            held.lock();
            Record(std::move(failure));
        }
        running = false;
        idle.notify_all();
    }
};

// Keeps whole lines from the tail. For 103 bytes and a limit of 50 the search starts at 53; a
// newline at 60 keeps the 42 bytes from 61 on. With no newline there, the file is emptied.
void KeepNewest(const fs::path& file, std::size_t bytes) {
    const std::string lines = Read(file).value_or("");
    const std::size_t lineEnd = lines.find('\n', lines.size() - std::min(bytes, lines.size()));
    WriteAtomically(file, lineEnd == std::string::npos ? "" : std::string_view(lines).substr(lineEnd + 1));
}

void AppendLines(const fs::path& file, std::string_view lines, std::size_t cap) {
    std::error_code reportedByTheOpen;
    fs::create_directories(fs::absolute(file).parent_path(), reportedByTheOpen);
    const Descriptor output(file, O_WRONLY | O_CREAT | O_APPEND);
    WriteAll(output, lines, file);
    // Cutting to half the cap leaves room for further appends before the next rewrite. The rename
    // leaves output on the replaced file, so nothing may be written through it after this.
    if (const off_t size = lseek(output.number, 0, SEEK_END); size > 0 && static_cast<std::size_t>(size) > cap)
        KeepNewest(file, cap / 2);
}

}  // namespace

struct Writer::State final : FileThread {
    std::optional<std::string> waiting;  // newer bytes replace older ones not yet begun
    // One for each write carried out, not for each Write call: with A under way, B and then C
    // leave outcomes for A and C.
    std::vector<std::optional<std::string>> outcomes;

    // A plain move would leave the optional engaged, and Run would go on to write an empty string.
    std::optional<std::string> Take() override { return std::exchange(waiting, std::nullopt); }
    void Handle(std::string_view bytes) override { WriteAtomically(file, bytes); }
    void Record(std::optional<std::string> failure) override { outcomes.push_back(std::move(failure)); }
};

// The file is set before a thread can start and must then stay as it is, because Handle reads it
// without the lock.
Writer::Writer(fs::path file) : state(std::make_shared<State>()) { state->file = std::move(file); }

Writer::~Writer() { Finish(); }

void Writer::Write(std::string bytes) {
    const std::scoped_lock held(state->lock);
    state->waiting = std::move(bytes);
    FileThread::Start(state);
}

void Writer::Finish() { state->Finish(); }

std::vector<std::optional<std::string>> Writer::TakeOutcomes() {
    const std::scoped_lock held(state->lock);
    return std::exchange(state->outcomes, {});
}

struct Appender::State final : FileThread {
    std::size_t cap = 0;
    std::string waiting;  // lines handed over, in order
    std::vector<std::string> failures;

    std::optional<std::string> Take() override {
        if (waiting.empty()) return std::nullopt;
        return std::exchange(waiting, {});
    }
    void Handle(std::string_view lines) override { AppendLines(file, lines, cap); }
    void Record(std::optional<std::string> failure) override {
        if (failure) failures.push_back(std::move(*failure));
    }
};

Appender::Appender(fs::path file, std::size_t cap) : state(std::make_shared<State>()) {
    state->file = std::move(file);
    state->cap = cap;
}

Appender::~Appender() { Finish(); }

void Appender::Append(std::string lines) {
    const std::scoped_lock held(state->lock);
    // Lines that arrive while the thread is busy go to disk together in one Handle.
    state->waiting += lines;
    FileThread::Start(state);
}

void Appender::Finish() { state->Finish(); }

std::vector<std::string> Appender::TakeFailures() {
    const std::scoped_lock held(state->lock);
    return std::exchange(state->failures, {});
}

fs::path SetAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    // The rename would replace an earlier copy, so a free name is sought: x.damaged, x.damaged-2,
    // x.damaged-3.
    for (int attempt = 2; fs::exists(aside); ++attempt) aside = fmt::format("{}.damaged-{}", file.string(), attempt);
    if (rename(file.c_str(), aside.c_str()) != 0) Fail("set aside", file);
    return aside;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "dentwell-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) Fail("create", pattern);
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace dentwell::Files
