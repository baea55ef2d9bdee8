#pragma once

#include <string_view>

// The engine's side of `SceneManager`.
namespace dentwell::SceneManager {

/// Replaces the open scenes at once. Throws when the scene is missing or faulty.
void LoadNow(std::string_view name);
/// Takes the oldest load or unload one step further. True when a scene was built, which makes for a long frame.
bool AdvanceOperations();

}  // namespace dentwell::SceneManager
