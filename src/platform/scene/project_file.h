#pragma once

#include <map>
#include <string>
#include <vector>

namespace dentwell {

class Fields;

/// content/project.yaml.
struct ProjectFile {
    std::vector<std::string> scenes;
    std::map<std::string, int, std::less<>> layers;
    /// The numbers that saves keep for scenes that the game's own list of scenes does not name.
    std::map<std::string, int, std::less<>> sceneNumbers;

    static const ProjectFile& Get();
    ProjectFile();
    void Describe(Fields& fields);
};

}  // namespace dentwell
