#pragma once

#include <memory>
#include <span>

namespace dentwell::physics {

struct Body;
class Contacts;
struct Link;

/// Changes the bodies' velocities until contacts and joints hold. What it takes to undo an overlap goes into their
/// `travel` and `turn` instead, so that it leaves no speed behind.
class Solver {
public:
    Solver();
    ~Solver();

    void Solve(std::span<Body* const> stepping, Contacts& contacts, std::span<Link* const> links);

private:
    class Problem;
    std::unique_ptr<Problem> problem;
};

}  // namespace dentwell::physics
