#pragma once

namespace dentwell {

/// The win of an older level: it raises the preference "levels" that the skill tests unlock by, to one past this
/// scene's build index, but only from a skill test's own scene, so that winning a later scene unlocks none of them.
void UnLockLevel();

}  // namespace dentwell
