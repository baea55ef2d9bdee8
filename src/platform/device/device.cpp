/*
 * Builds the answers about the device in two passes: system calls and the environment first, then
 * device.yaml, whose entries overwrite them. Services add keys of their own to a shared table, and
 * must do so before Answers is constructed, since the file is read only then.
 */
#include "platform/device/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace dentwell {
namespace {

std::map<std::string, void (*)(const Node&), std::less<>>& Sections() {
    // A function-local static exists from its first use, so constants in other files can register
    // during static initialisation, whatever order those files start in.
    static std::map<std::string, void (*)(const Node&), std::less<>> sections;
    return sections;
}

/// "ru_RU.UTF-8" gives "ru"; only Chinese keeps its region.
std::string LocaleLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        // "zh_TW.UTF-8" is cut at the dot and gives "zh_TW"; "C.UTF-8" gives "C", which counts as
        // English below.
        const std::string language = locale.substr(0, locale.find_first_of(locale.starts_with("zh") ? ".@" : "_.@"));
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

struct Answers {
    Answers() {
        AskMachine();
        const auto file = Files::DataFolder() / "device.yaml";
        const Node settings = Node::FromYaml(Files::Read(file).value_or(""), file.string());
        for (const auto& [key, value] : settings.Entries()) {
            if (const auto section = Sections().find(key); section != Sections().end()) {
                section->second(value);
            } else {
                // A key without a section is wrapped again as a map of one entry, so that
                // DeviceInfo::Describe can match it by name.
                ReadField(Node::Map({{key, value}}), info);
            }
        }
    }

    void AskMachine() {
        utsname system{};
        uname(&system);
        info.model = std::string(system.machine) + " PC";
        info.operatingSystem = std::string(system.sysname) + " " + system.release;
        // Multiplication binds before the shift: 4194304 pages of 4096 bytes give 16384.
        info.memoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
        info.language = LocaleLanguage();
        // Without a window, links open nothing, unless device.yaml names an opener afterwards.
        if (Engine::Options().display != Display::Window) info.opener.clear();
#ifndef NDEBUG
        info.debugBuild = true;
#endif
    }

    DeviceInfo info;
};

}  // namespace

void DeviceInfo::Describe(Fields& fields) {
    fields.Optional("mobile", mobile);
    fields.Optional("debugBuild", debugBuild);
    fields.Optional("reachable", reachable);
    fields.Optional("memoryMb", memoryMb);
    fields.Optional("language", language);
    fields.Optional("version", version);
    fields.Optional("identifier", identifier);
    fields.Optional("installer", installer);
    fields.Optional("model", model);
    fields.Optional("operatingSystem", operatingSystem);
    fields.Optional("opener", opener);
}

DeviceInfo& Device() { return RunState<Answers>().info; }

// The first reader registered for a key stays; emplace ignores a later one.
void detail::RegisterDeviceSection(std::string_view key, void (*read)(const Node&)) { Sections().emplace(key, read); }

}  // namespace dentwell
