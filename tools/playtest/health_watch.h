#pragma once

#include <array>

namespace dentwell::playtest {

/// Notices a game that has got stuck in a state which is only right for a moment, such as a dark screen.
class HealthWatch {
public:
    /// Call it every frame. Throws, saying what is wrong, once that has lasted too long.
    void Frame();

private:
    int frames = 0;
    std::array<float, 4> secondsWrong{};  // one for each symptom
};

}  // namespace dentwell::playtest
