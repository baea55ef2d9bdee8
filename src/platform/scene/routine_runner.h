#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace dentwell {

/// Owns the started routines and resumes each when its wait is over, oldest first.
class RoutineRunner {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    static RoutineRunner& Get();

    RoutineHandle Start(Component& host, Routine routine);
    static void Stop(Tracked& routine);
    void StopAll(const Component& host);
    void Resume(Moment moment);

private:
    struct Running : Tracked {
        using Tracked::Expire;

        Routine routine;
        Component* host = nullptr;
        std::int64_t pausedInFrame = 0;
        bool executing = false;
    };

    static bool IsDue(const Running& running, Moment moment);
    static void Step(Running& running);

    std::vector<std::unique_ptr<Running>> routines;
};

}  // namespace dentwell
