#pragma once

namespace dentwell {

/// What the drift level plays when it loads. The preferences hold it by number.
enum class DriftMission { FreeRide, Miision_1, Miision_2, Miision_3, Miision_4, Miision_5, Miision_6 };

}  // namespace dentwell
