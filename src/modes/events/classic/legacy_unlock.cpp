/*
 * Records progress for the skill tests when a level is won, from the active scene's name and build
 * index.
 */
#include "modes/events/classic/legacy_unlock.h"

#include "framework/scenes/scenes.h"
#include "platform/core/enum_names.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"

namespace dentwell {
namespace {

constexpr std::string_view kLevelsKey = "levels";

bool IsSkillTest(std::string_view scene) {
    using enum Zelq::Scenes;
    const auto member = ParseEnum<Zelq::Scenes>(scene);
    return member && *member >= Level_1 && *member <= Level_10;
}

}  // namespace

void UnLockLevel() {
    const Scene& scene = SceneManager::ActiveScene();
    if (!IsSkillTest(scene.Name())) return;
    // Replaying an earlier scene changes nothing: with 6 stored, a win at index 4 writes nothing,
    // while one at index 6 stores 7.
    if (scene.BuildIndex() >= Preferences::GetInt(kLevelsKey, 0))
        Preferences::SetInt(kLevelsKey, scene.BuildIndex() + 1);
}

}  // namespace dentwell
