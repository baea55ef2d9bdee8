/*
 * Checks content by loading it for real into a throwaway scene and collecting the messages of the
 * exceptions. Files are tried first, while the ContentUse record shared through RunState notes
 * what the loading touches. Templates found in fields are then built too, either in the scene that
 * holds them or alone. Template files are built last, because only then is it known which of them
 * other files use. The record is reset before and after a run, so nothing noted carries over.
 */
#include "platform/content/validation.h"

#include <map>

#include "platform/content/asset.h"
#include "platform/content/content_files.h"
#include "platform/content/content_use.h"
#include "platform/content/object_loader.h"
#include "platform/content/parameters.h"
#include "platform/content/registry.h"
#include "platform/core/error.h"
#include "platform/core/run_state.h"
#include "platform/scene/world.h"

namespace dentwell::Content {
namespace {

/// These hold neither objects nor resources; their readers check them.
bool IsPlainData(std::string_view file) {
    return file == "project.yaml" || file.starts_with("constants/") || file.starts_with("texts/");
}

class Checker {
public:
    std::vector<std::string> Run() {
        use = {.noting = true};
        for (const std::string& file : FilesIn("")) Note(Attempt([&] { CheckFile(file); }));
        for (const std::string& scene : SceneManager::ScenesInBuild()) {
            if (!Locate("scenes/" + scene + ".yaml")) Note(fmt::format("project.yaml: there is no scene '{}'", scene));
        }
        CheckTemplates();
        use = {};
        return faults;
    }

private:
    /// What it threw, or nothing. Whatever it built is gone afterwards.
    template <class Code>
    std::string Attempt(const Code& code) {
        // Calls must not nest: `scratch` is a single member, so an inner call would replace and
        // close the scene that the outer one still builds in. The closing steps stand after the
        // catch, so they also follow a failure and the next attempt gets a fresh scene.
        World& world = World::Get();
        scratch = world.OpenScene("Scratch", -1);
        std::string fault;
        try {
            code();
        } catch (const std::exception& error) {
            fault = error.what();
        }
        world.CloseScene(*scratch);
        world.FinishFrame();
        return fault;
    }

    void Note(const std::string& fault) {
        if (!fault.empty()) faults.push_back(fault);
    }

    static void CheckResource(const std::string& path, const Node& definition) {
        if (Parameters::HasRequired(definition) || Resources::Load<Resource>(path)) return;
        definition.Fail(fmt::format("'{}' does not name one known type of resource", path));
    }

    void CheckFile(const std::string& file) {
        // The parsed result is dropped, as only an exception matters here.
        if (file.ends_with(".json")) Node::FromJson(ReadFile(file).value_or(""), file);
        if (!file.ends_with(".yaml")) return;
        const std::string path = file.substr(0, file.rfind('.'));
        const Node document = Document(path);
        if (document.IsNull()) throw ContentError("{}:1: the file is empty", file);
        if (IsPlainData(file)) return;
        const Node body = document.Without("params");
        if (document.Has("objects")) {
            const std::size_t earlier = use.templates.size();
            ObjectLoader::BuildScene(document, *scratch);
            // What the scene makes while it runs may name the scene's own objects, so it is tried there.
            CheckTemplatesInFields(scratch.Get(), earlier);
        } else if (document.Has("assets")) {
            // An asset's path is the file's path plus its own name: entry `Door` in
            // `icons/set.yaml` is loaded as `icons/set/Door`. The first bad entry throws and ends
            // the check of this file.
            for (const auto& [name, entry] : document["assets"].Entries()) {
                CheckResource(fmt::format("{}/{}", path, name), entry);
            }
        } else if (body.Entries().size() == 1 && detail::ResourceNamed(body.Entries()[0].first)) {
            // `params` is left out of the count, so a resource file may declare parameters beside
            // its one type name.
            CheckResource(path, document);
        } else if (!Parameters::HasRequired(document)) {
            // A template with required parameters is not queued, since it cannot be built without
            // their values.
            templateFiles.push_back(path);
        }
    }

    /// Templates in fields are instantiated by the game, so they must stand alone, or in the scene that holds them.
    void CheckTemplatesInFields(Scene* scene = nullptr, std::size_t earlier = 0) {
        // Building one template may note more, so this runs until the list is back to its earlier
        // length. With 3 noted before a scene and 2 by it, the 2 are tried here and the 3 stay for
        // CheckTemplates.
        while (use.templates.size() > earlier) {
            const Node definition = use.templates.back();
            use.templates.pop_back();
            const Node& path = definition["template"];
            const bool awaitsParameters =
                path && !definition["with"] && Parameters::HasRequired(Document(path.AsString()));
            // The hash lets equal definitions be built once per run, which also ends the loop when
            // a template leads back to itself.
            if (awaitsParameters || !checkedTemplates.insert(definition.Hash()).second) continue;
            if (!scene) {
                Note(Attempt([&] { ObjectLoader::BuildObject(definition, *scratch, nullptr); }));
                continue;
            }
            // With a scene given, the caller is already inside Attempt. Catching here keeps that
            // scene open and lets the remaining templates have their turn.
            try {
                ObjectLoader::BuildObject(definition, *scene, nullptr);
            } catch (const std::exception& error) {
                Note(error.what());
            }
        }
    }

    void CheckTemplates() {
        CheckTemplatesInFields();
        std::map<std::string, std::string> faultsAlone;
        for (const std::string& path : templateFiles) {
            if (use.documents.contains(path)) continue;
            // The fault is held back, because a template tried later may turn out to use this one.
            // If A fails alone and B then loads A, the second look at `documents` below drops A's
            // fault.
            faultsAlone[path] = Attempt([&] { ObjectLoader::BuildObject(Document(path), *scratch, nullptr); });
            CheckTemplatesInFields();
        }
        for (const auto& [path, fault] : faultsAlone) {
            if (!use.documents.contains(path)) Note(fault);
        }
    }

    ContentUse& use = RunState<ContentUse>();
    Ref<Scene> scratch;
    std::vector<std::string> templateFiles;
    std::set<std::uint64_t> checkedTemplates;
    std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> FindFaults() { return Checker().Run(); }

}  // namespace dentwell::Content
