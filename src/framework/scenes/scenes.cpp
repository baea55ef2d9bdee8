#include "framework/scenes/scenes.h"

#include <algorithm>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/run_state.h"
#include "platform/scene/project_file.h"

namespace dentwell {
namespace {

/// The game's own scenes, then those that the build list numbers, checked once a run.
struct NumberedScenes {
    std::vector<EnumMember> members;
};

std::vector<EnumMember> WithNumbered(std::span<const EnumMember> own) {
    std::vector<EnumMember> members(own.begin(), own.end());
    const auto& scenes = ProjectFile::Get().scenes;
    for (const auto& [name, number] : ProjectFile::Get().sceneNumbers) {
        if (std::ranges::find(scenes, name) == scenes.end()) {
            throw FatalError("project.yaml numbers the scene {}, which is not in its list of scenes", name);
        }
        for (const EnumMember& member : members) {
            if (member.name == name) throw FatalError("the scene {} has its number already", name);
            if (member.value == number) {
                throw FatalError("project.yaml gives the scene {} the number {}, which {} has", name, number,
                                 member.name);
            }
        }
        members.push_back({number, name});
    }
    std::ranges::sort(members, {}, &EnumMember::value);
    return members;
}

}  // namespace

template <>
std::span<const EnumMember> EnumMembers<Zelq::Scenes>() {
    static const auto own = detail::SpellMembers<Zelq::Scenes>(std::make_integer_sequence<int, 128>());
    NumberedScenes& numbered = RunState<NumberedScenes>();
    if (numbered.members.empty()) numbered.members = WithNumbered(own);
    return numbered.members;
}

}  // namespace dentwell
