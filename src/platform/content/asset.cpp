/*
 * Finds, builds and shares resources, either by path or from a definition written inside other
 * content. A path goes first to the kind's own file reader, if it has one, then to a YAML document
 * or an entry of a library. A definition is flattened into a recipe of inherited layers, from
 * which the object is created, filled and told that it has loaded. One cache per run holds files
 * and documents strongly, but in-place resources weakly, so those die with their last user.
 */
#include "platform/content/asset.h"

#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

#include "platform/content/content_files.h"
#include "platform/content/fields.h"
#include "platform/content/parameters.h"
#include "platform/content/registry.h"
#include "platform/core/error.h"
#include "platform/core/run_state.h"
#include "platform/core/text.h"

namespace dentwell::detail {
namespace {

constexpr std::size_t kDeepestInheritance = 32;

struct Cache {
    // The definition is kept beside the weak handle because the map's key has its hash alone, and
    // two definitions may share a hash.
    struct InPlace {
        Node definition;
        std::weak_ptr<Resource> resource;
    };

    std::map<std::string, std::shared_ptr<Resource>, std::less<>> documents;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<Resource>> files;
    std::map<std::pair<std::uint64_t, std::type_index>, InPlace> inPlace;
    std::size_t inPlaceSweepSize = 0;
};

/// A resource's type and its fields: those of its own definition first, then those of its bases.
struct Recipe {
    ResourceFactory create = nullptr;
    std::vector<Node> layers;
};

bool NamesItsType(const Node& definition) {
    return definition.IsMap() && definition.Entries().size() == 1 && ResourceNamed(definition.Entries()[0].first);
}

/// As `{Type: fields}`; null when the path has no resource.
Node DefinitionAt(std::string_view path, const Node& parameters = {}) {
    // For "a/b/c" the document of that path wins; failing that, entry "c" under the assets of
    // document "a/b" is taken.
    Node definition = Content::Document(path);
    if (const std::size_t slash = path.rfind('/'); !definition && slash != path.npos) {
        const Node library = Content::Document(path.substr(0, slash));
        if (library["assets"].Has(path.substr(slash + 1))) {
            const Node entry = library["assets"][path.substr(slash + 1)];
            // The entry stands in for the whole assets map during expansion, so it is expanded
            // within its library but without its neighbours.
            definition = Parameters::Expand(library.With("assets", entry))["assets"];
        }
    }
    // A definition may carry "params" beside its type, which would make two entries where the test
    // wants exactly one.
    return NamesItsType(definition.Without("params")) ? Parameters::Expand(definition, parameters) : Node();
}

Recipe RecipeOf(Node definition) {
    Recipe recipe;
    for (;;) {
        const bool typed = NamesItsType(definition);
        // The nearest type in the chain wins; a definition without one takes that of its closest
        // typed base.
        if (typed && !recipe.create) recipe.create = ResourceNamed(definition.Entries()[0].first);
        const Node fields = Parameters::Merged(typed ? definition.Entries()[0].second : definition);
        // A type may have a field of its own called "base"; only a resource's path means inheritance.
        definition = fields["base"].IsString() ? DefinitionAt(fields["base"].AsString(), fields["with"]) : Node();
        // Both keys are dropped only where a base was found. Otherwise they stay, to be read as
        // the type's own fields.
        recipe.layers.push_back(definition ? fields.Without("base").Without("with") : fields);
        if (!definition) return recipe;
        // Depth is the only test for a cycle: it throws once 33 layers are gathered and yet
        // another base follows.
        if (recipe.layers.size() > kDeepestInheritance) fields.Fail("the resource is its own base");
    }
}

void Fill(Resource& resource, const Recipe& recipe) {
    Fields fields = Fields::Of(resource);
    // Runs from the deepest base up to the own definition, so that the nearer layer has the last
    // word.
    for (auto layer = recipe.layers.rbegin(); layer != recipe.layers.rend(); ++layer) fields.Read(*layer, {});
    fields.CheckRequired(recipe.layers.front());
    try {
        resource.OnLoaded();
    } catch (const ContentError&) {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        // Other exceptions from OnLoaded are reported against the resource's own definition, the
        // front layer.
        recipe.layers.front().Fail(error.what());
    }
}

std::shared_ptr<Resource> LoadFile(std::string_view path, const ResourceKind& kind) {
    auto& files = RunState<Cache>().files;
    const std::pair<std::string, std::type_index> key(path, *kind.type);
    if (const auto known = files.find(key); known != files.end()) return known->second;
    std::shared_ptr<Resource> resource = kind.loadFile(path);
    if (resource && resource->Name().empty()) resource->SetName(std::filesystem::path(path).stem());
    // A null result is remembered too, so a path without such a file is not tried again until the
    // entry is unloaded.
    return files[key] = resource;
}

std::shared_ptr<Resource> LoadDocument(std::string_view path, const ResourceKind& kind) {
    auto& documents = RunState<Cache>().documents;
    if (const auto known = documents.find(path); known != documents.end()) {
        // One path has one document resource, whatever kind is asked for; a kind that does not fit
        // gets null, not a second object.
        return kind.accepts(*known->second) ? known->second : nullptr;
    }
    const Node definition = DefinitionAt(path);
    if (!definition) return nullptr;
    const Recipe recipe = RecipeOf(definition);
    std::shared_ptr<Resource> resource = recipe.create();
    if (!kind.accepts(*resource)) return nullptr;
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    resource->SetName(std::string(path.substr(path.rfind('/') + 1)));
    const auto entry = documents.emplace(path, resource).first;  // first, so that resources may name each other
    try {
        Fill(*resource, recipe);
    } catch (...) {
        // Loading others meanwhile leaves the map's iterator valid. Taking the entry out keeps a
        // half-filled resource from being found by a later load.
        documents.erase(entry);
        throw;
    }
    return resource;
}

std::shared_ptr<Resource> ReadInPlace(const Node& node, const ResourceKind& kind) {
    Cache& cache = RunState<Cache>();
    const std::pair<std::uint64_t, std::type_index> key(node.Hash(),
                                                        NamesItsType(node) ? typeid(Resource) : *kind.type);
    const auto known = cache.inPlace.find(key);
    if (known != cache.inPlace.end() && known->second.definition == node) {
        if (auto shared = known->second.resource.lock(); shared && kind.accepts(*shared)) return shared;
    }

    const Recipe recipe = RecipeOf(node);
    const ResourceFactory create = recipe.create ? recipe.create : kind.create;
    std::shared_ptr<Resource> resource = create ? create() : nullptr;
    if (!resource || !kind.accepts(*resource)) node.Fail(fmt::format("expected a kind of {}", TypeName(*kind.type)));
    Fill(*resource, recipe);

    // If a sweep leaves 10 entries, the next waits until there are more than 20, so the cost of
    // sweeping stays small against that of reading.
    if (cache.inPlace.size() > 2 * cache.inPlaceSweepSize) {
        std::erase_if(cache.inPlace, [](const auto& entry) { return entry.second.resource.expired(); });
        cache.inPlaceSweepSize = cache.inPlace.size();
    }
    // Entered only after a successful fill, replacing a dead entry or one whose hash collided.
    cache.inPlace.insert_or_assign(key, Cache::InPlace{node, resource});
    return resource;
}

}  // namespace

std::shared_ptr<Resource> LoadResource(std::string_view path, const ResourceKind& kind) {
    const std::shared_ptr<Resource> fromFile = kind.loadFile ? LoadFile(path, kind) : nullptr;
    return fromFile && kind.accepts(*fromFile) ? fromFile : LoadDocument(path, kind);
}

std::shared_ptr<Resource> ReadResource(const Node& node, const ResourceKind& kind) {
    if (node.IsMap()) return ReadInPlace(node, kind);
    if (node.IsNull() || node.AsString() == "none") return nullptr;
    std::shared_ptr<Resource> resource = LoadResource(node.AsString(), kind);
    if (!resource) node.Fail(fmt::format("there is no {} at '{}'", TypeName(*kind.type), node.AsString()));
    return resource;
}

std::size_t UnloadUnusedFiles(std::string_view folder) {
    while (folder.ends_with('/')) folder.remove_suffix(1);
    const auto inFolder = [folder](std::string_view path) {
        // The slash test lets "a/b" cover "a/b/c" but not "a/bc/d".
        return folder.empty() ||
               (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/');
    };
    // What one file made, such as a sprite's texture, is let go of once what was made of it has gone.
    std::size_t unloaded = 0;
    Cache& cache = RunState<Cache>();
    // The starting 1 only opens the loop and is not counted; it ends after a pass that erases
    // nothing.
    for (std::size_t now = 1; now > 0; unloaded += now) {
        now = std::erase_if(cache.files, [&](const auto& entry) {
            // A count of 1 is the cache's own hold.
            return entry.second.use_count() <= 1 && inFolder(entry.first.first);
        });
    }
    // A dead resource read in place still holds its definition and its block of memory through the cache: left to the
    // sweep as reading goes on, a level's worth of them would stay behind it in the menu.
    std::erase_if(cache.inPlace, [](const auto& entry) { return entry.second.resource.expired(); });
    cache.inPlaceSweepSize = cache.inPlace.size();
    return unloaded;
}

std::vector<std::string> ResourcePathsIn(std::string_view folder) {
    while (folder.ends_with('/')) folder.remove_suffix(1);
    // The set sorts the paths and merges files that differ only in extension.
    std::set<std::string> paths;
    const auto addLibrary = [&](const std::string& library) {
        const Node document = Content::Document(library);
        for (const auto& entry : document["assets"].Entries()) paths.insert(library + "/" + entry.first);
    };
    // The folder's own name may be that of a library document.
    addLibrary(std::string(folder));
    for (const std::string& file : Content::FilesIn(folder)) {
        const std::string path = std::filesystem::path(file).replace_extension();
        paths.insert(path);
        if (file.ends_with(".yaml")) addLibrary(path);
    }
    return {paths.begin(), paths.end()};
}

}  // namespace dentwell::detail
