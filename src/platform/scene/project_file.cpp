/*
 * Fills a ProjectFile from the content document "project" and answers layer lookups from its map.
 */
#include "platform/scene/project_file.h"

#include "platform/content/content_files.h"
#include "platform/content/fields.h"
#include "platform/core/error.h"
#include "platform/core/run_state.h"

namespace dentwell {

const ProjectFile& ProjectFile::Get() { return RunState<ProjectFile>(); }

ProjectFile::ProjectFile() {
    const Node document = Content::Document("project");
    // Throwing from the constructor means that no ProjectFile is left half filled for want of a
    // document.
    if (!document) throw FatalError("the game's content folder is missing");
    ReadField(document, *this);
}

void ProjectFile::Describe(Fields& fields) {
    fields.Required("scenes", scenes);
    fields.Required("layers", layers);
    fields.Optional("sceneNumbers", sceneNumbers);
}

std::optional<int> LayerNamed(std::string_view name) {
    const auto& layers = ProjectFile::Get().layers;
    const auto found = layers.find(name);
    // An unknown name gives an empty optional, so it cannot be mistaken for layer 0.
    return found == layers.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace dentwell
