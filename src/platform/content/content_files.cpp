/*
 * Finds content files by their relative path in a list of root folders and turns them into
 * documents with the constants filled in. The roots, the parsed documents and the constants sit
 * together in one Library, reached through RunState. Document reads through ReadFile and Locate,
 * then Parse, which builds the constants on first need. Provide puts its document straight into
 * the same cache, so Document finds it without looking on disk.
 */
#include "platform/content/content_files.h"

#include <map>
#include <set>

#include "platform/content/parameters.h"
#include "platform/core/run_state.h"
#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace dentwell::Content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kConstantsFolder = "constants";

struct Library {
    // The order of the roots is their priority, since Locate stops at the first match: a file in
    // extraContent hides one with the same path in "content", which in turn hides one in "baked".
    Library() : roots(Engine::Options().extraContent) {
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        roots.push_back(programFolder / "content");
        roots.push_back(programFolder / "baked");
    }

    std::vector<fs::path> roots;
    std::map<std::string, Node, std::less<>> documents;  // null for a path that has none
    std::set<std::string> provided;
    Node constants;
};

bool StaysInside(std::string_view path) {
    const auto pieces = Split(path, '/');
    return !path.starts_with('/') && std::ranges::find(pieces, "..") == pieces.end();
}

/// A file of constants may use its own earlier entries, and those of the files before it.
const Node& Constants() {
    Node& constants = RunState<Library>().constants;
    if (constants) return constants;
    Node all = Node::Map();
    for (const std::string& file : FilesIn(kConstantsFolder)) {
        const std::string name = fs::path(file).stem();
        // This must not go through Parse or Document, because both ask for the constants being
        // built here and would recurse without end.
        const Node document = Node::FromYaml(ReadFile(file).value_or(""), file);
        for (const auto& [key, value] : document.Entries()) {
            all = all.With(name, all[name].With(key, Parameters::Substitute(value, all)));
        }
    }
    return constants = all;
}

Node Parse(std::string_view yaml, std::string_view file) {
    return Parameters::Substitute(Node::FromYaml(yaml, file), Constants());
}

}  // namespace

std::optional<fs::path> Locate(std::string_view file) {
    if (!StaysInside(file)) return std::nullopt;
    for (const fs::path& root : RunState<Library>().roots) {
        std::error_code ignored;
        if (fs::is_regular_file(root / file, ignored)) return root / file;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view file) {
    const auto located = Locate(file);
    return located ? Files::Read(*located) : std::nullopt;
}

std::vector<std::string> FilesIn(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    // A set, so that a path found under several roots is listed once, and in sorted order.
    std::set<std::string> files;
    for (const fs::path& root : RunState<Library>().roots) {
        std::error_code missing;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root));
        }
    }
    // The closing slash keeps folder "ui" from matching "uikit/menu.yaml".
    const std::string prefix = (fs::path(folder) / "").string();
    for (const std::string& file : RunState<Library>().provided) {
        if (file.starts_with(prefix)) files.insert(file);
    }
    return {files.begin(), files.end()};
}

Node Document(std::string_view path) {
    auto& documents = RunState<Library>().documents;
    if (const auto known = documents.find(path); known != documents.end()) return known->second;
    const std::string file = std::string(path) + ".yaml";
    const auto yaml = ReadFile(file);
    // A missing file is remembered too, as a null node, so the roots are searched only once for
    // each path.
    return documents.emplace(path, yaml ? Parse(*yaml, file) : Node()).first->second;
}

void Provide(std::string_view path, std::string_view yaml) {
    const std::string file = std::string(path) + ".yaml";
    RunState<Library>().documents.insert_or_assign(std::string(path), Parse(yaml, file));
    RunState<Library>().provided.insert(file);
}

}  // namespace dentwell::Content
