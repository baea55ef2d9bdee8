/*
 * Tells which fixtures overlap a trigger by comparing the pairs found in this step with those of
 * the step before. Find fills `current` from the neighbours that the stepping bodies already hold,
 * then queues exits, stays and enters; Deliver passes that queue on and empties it. Between calls
 * `previous` is empty, so Forget and Holds need only look at `current`.
 */
#include "platform/physics/dynamics/triggers.h"

#include "platform/physics/physics_settings.h"
#include "platform/physics/shapes/distance.h"

namespace dentwell::physics {
namespace {

constexpr float kCastTolerance = 0.002f;  // m

bool IsStepping(const Fixture& fixture) { return fixture.body && fixture.body->stepping; }

// The move of the fixture's centre over the step, its body's turning included, since the same
// local point is placed by both poses.
Vec3 WayCome(const Fixture& fixture) {
    if (!IsStepping(fixture)) return {};
    const Vec3 now = fixture.convex.position;
    return now - fixture.body->previousPose.ToWorld(fixture.body->pose.ToLocal(now));
}

bool PassedThrough(const Fixture& own, const Fixture& other) {
    const Vec3 way = WayCome(own) - WayCome(other);
    // Shorter moves are left to the plain overlap test: with inner radii of 0.5 and 0.1, a
    // relative move of 0.4 m stops here.
    if (Length(way) < std::max(own.convex.InnerRadius(), other.convex.InnerRadius())) return false;
    if (!Overlap(Swept(own.bounds, -way), other.bounds)) return false;
    Convex before = own.convex;
    // `other` stays at its end pose, so `own` goes back by the whole relative way.
    before.position -= way;
    before.axes = glm::mat3_cast(own.body->previousPose.rotation * own.local.rotation);
    const auto impact = Cast(before, way, other.convex, kCastTolerance);
    return impact && impact->fraction > 0;
}

bool Meet(const Fixture& own, const Fixture& other) {
    if (!own.shape.IsConvex()) return own.Overlaps(other.convex);
    return other.Overlaps(own.convex) || (other.shape.IsConvex() && PassedThrough(own, other));
}

}  // namespace

void TriggerOverlaps::Find(std::span<Body* const> stepping, const PhysicsSettings& settings) {
    std::swap(current, previous);
    for (const FixturePair& pair : previous) {
        const bool hasBody = pair.first->body || pair.second->body;
        // Only stepping bodies are searched below, so a pair at rest is carried over, or it would
        // count as an exit.
        if (hasBody && !IsStepping(*pair.first) && !IsStepping(*pair.second)) current.push_back(pair);
    }
    for (const Body* body : stepping) FindAround(*body, settings);
    std::ranges::sort(current, {}, &FixturePair::Key);
    // Two stepping bodies can each find the same pair, which must be queued once.
    const auto same = [](const FixturePair& a, const FixturePair& b) { return a.Key() == b.Key(); };
    current.erase(std::unique(current.begin(), current.end(), same), current.end());

    for (const FixturePair& pair : previous) {
        if (!FindPair(current, pair)) Queue(Stage::Exit, pair);
    }
    for (const FixturePair& pair : current) Queue(FindPair(previous, pair) ? Stage::Stay : Stage::Enter, pair);
    previous.clear();
}

void TriggerOverlaps::FindAround(const Body& body, const PhysicsSettings& settings) {
    for (const Neighbour& neighbour : body.neighbours) {
        Fixture& other = *neighbour.fixture;
        for (Fixture* own : body.fixtures) {
            if ((own->isTrigger || other.isTrigger) && settings.Collide(own->Layer(), other.Layer()) &&
                Meet(*own, other)) {
                current.push_back(FixturePair::Of(*own, other));
            }
        }
    }
}

void TriggerOverlaps::Deliver() {
    // Indexed by Stage, so the order must match its values.
    static constexpr std::array kHandlers{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                          &Component::OnTriggerExit};
    for (const auto& [stage, first, second] : messages) {
        const auto handler = kHandlers[static_cast<int>(stage)];
        if (first.CanHearOf(second)) first.Tell(handler, *second.collider, second);
        if (second.CanHearOf(first)) second.Tell(handler, *first.collider, first);
    }
    messages.clear();
}

bool TriggerOverlaps::Holds(const Body& body) const {
    return std::ranges::any_of(
        current, [&](const FixturePair& pair) { return pair.first->body == &body || pair.second->body == &body; });
}

// A pair dropped here gets no exit, as the next Find won't have it in `previous`.
void TriggerOverlaps::Forget(const Fixture& fixture) {
    std::erase_if(current, [&](const FixturePair& pair) { return pair.Involves(fixture); });
}

}  // namespace dentwell::physics
