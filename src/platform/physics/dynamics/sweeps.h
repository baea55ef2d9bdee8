#pragma once

namespace dentwell::physics {

class Simulation;

/// Shortens the `travel` of bodies that would end the step deep in something, or beyond it, so that they end just
/// inside its surface. Their velocities stay, so the next step's contact sees and reports the whole impact.
void StopShortOfObstacles(Simulation& simulation);

}  // namespace dentwell::physics
