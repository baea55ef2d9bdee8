#include "framework/scenes/scenes.h"

#include <algorithm>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/run_state.h"
#include "platform/scene/project_file.h"

namespace dentwell {
namespace {

/// The game's own scenes, then those that project.yaml numbers, checked once a run.
struct NumberedScenes {
    std::vector<EnumMember> members;
};

std::vector<EnumMember> WithNumbered(std::span<const EnumMember> own) {
    std::vector<EnumMember> members(own.begin(), own.end());
    // A numbered scene may be missing from the list, as it is where a test builds the game round a few scenes.
    for (const auto& [name, number] : ProjectFile::Get().sceneNumbers) {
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
