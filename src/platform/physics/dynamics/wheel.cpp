#include "platform/physics/dynamics/wheel.h"

#include "platform/core/clock.h"
#include "platform/core/workers.h"
#include "platform/physics/dynamics/simulation.h"
#include "platform/physics/dynamics/tyre.h"

namespace dentwell::physics {
namespace {

constexpr float kStep = Time::kFixedStep;
/// The cosine beyond which a surface is a wall to a wheel, and left to the body's colliders.
constexpr float kSteepestGround = 0.35f;
/// The tread is felt at three places, in radii ahead of the hub and below it. So it bridges cracks and rounds kerbs.
constexpr std::array kFeelers{Vec2(0, 1), Vec2(0.6f, 0.8f), Vec2(-0.6f, 0.8f)};
constexpr float kLeastShareOfMass = 0.1f;  // of an even share
constexpr float kShortWay = 0.15f;         // m in a step; along less, one facet is as good as a chord
constexpr float kDroopSpeed = 3;           // m/s at which a wheel in the air sinks
/// Fewer bodies roll sooner on this thread than the helpers come to share them on a busy machine.
constexpr std::size_t kLeastSharedRolls = 8;

/// Searches down the strut for the ground, along the way that the wheel goes in this step.
class GroundProbe {
public:
    /// The ground that the wheel may feel in this step, in the order of the body's own lists.
    struct Nearby {
        struct Ground {
            Fixture* fixture;
            std::size_t start, end;  // of its triangles
        };
        std::vector<Ground> grounds;
        std::vector<const Triangle*> triangles;
    };

    GroundProbe(const Wheel& probed, const PhysicsSettings& rules, Nearby& nearby)
        : wheel(probed), settings(rules), near(nearby) {
        const Body& body = *wheel.body;
        const Pose& hub = wheel.hub;
        up = hub.rotation * kUp;
        ahead = hub.rotation * kForward;
        top = hub.position + up * wheel.Bump();
        const Vec3 motion = (body.VelocityAt(hub.position) - wheel.groundVelocity) * kStep;
        way = motion - up * Dot(motion, up);
        depth = wheel.collider.suspensionDistance + std::max(-Dot(motion, up), 0.0f);
        GatherNearby();
    }

    Footing Find() const {
        const Ground middle = Feel(top + way / 2.0f, kFeelers);
        if (!middle.fixture) return {};
        const bool faceted = middle.fixture->shape.triangles && Length(way) > kShortWay;
        const Vec3 normal = faceted ? ChordNormal().value_or(middle.normal) : middle.normal;
        return {middle.fixture, normal, wheel.Bump() - middle.depth + Dot(way, normal) / (2 * Dot(up, normal))};
    }

private:
    struct Ground {
        Fixture* fixture = nullptr;
        Vec3 normal;
        float depth = 0;  // how far the hub sinks until the tread touches
    };

    /// Of the straight line from the start of the way to its end, which smooths the facets of a curved road.
    /// It stays between the normals at the two ends, so a kerb does not turn into a ramp.
    std::optional<Vec3> ChordNormal() const {
        const auto underHub = std::span(kFeelers).first(1);
        const Ground start = Feel(top, underHub), end = Feel(top + way, underHub);
        if (!start.fixture || !end.fixture) return {};
        const Vec3 chord = way + up * (start.depth - end.depth);
        const float blend = InverseLerp(Dot(start.normal, chord), Dot(end.normal, chord), 0);
        return glm::normalize(Lerp(start.normal, end.normal, blend));
    }

    Bounds Region(Vec3 hub) const {
        const float radius = wheel.collider.radius;
        return Swept({hub, glm::abs(ahead) * (radius * kFeelers[1].x) + 0.01f}, -up * (depth + radius));
    }

    /// Each search below is along the way, so what meets none of its regions, or is no ground to the wheel, is passed
    /// by once for all three. The margin outgrows the rounding of the regions between the ends.
    void GatherNearby() const {
        near.grounds.clear();
        near.triangles.clear();
        const int layer = wheel.Layer();
        const Bounds along =
            wheel.body->triangles.empty() ? Bounds() : Grown(Merged(Region(top), Region(top + way)), 0.01f);
        for (const Neighbour& neighbour : wheel.body->neighbours) {
            Fixture* fixture = neighbour.fixture;
            if (fixture->isTrigger || !settings.Collide(layer, fixture->Layer())) continue;
            const std::size_t start = near.triangles.size();
            if (!neighbour.triangles.empty() && Overlap(along, fixture->bounds)) {
                for (const Triangle& triangle : neighbour.triangles) {
                    if (Overlap(along, triangle.bounds)) near.triangles.push_back(&triangle);
                }
            }
            near.grounds.push_back({fixture, start, near.triangles.size()});
        }
    }

    Ground Feel(Vec3 hub, std::span<const Vec2> feelers) const {
        const float radius = wheel.collider.radius;
        const Bounds region = Region(hub);
        Ground highest{.depth = depth};
        const auto feel = [&](const auto& surface, Fixture& fixture) {
            for (const Vec2 feeler : feelers) {
                const Vec2 offset = feeler * radius;
                const auto hit = surface.Raycast({hub + ahead * offset.x, -up}, highest.depth + offset.y);
                if (hit && Dot(hit->normal, up) >= kSteepestGround) {
                    highest = {&fixture, hit->normal, hit->distance - offset.y};
                }
            }
        };
        for (const auto& [fixture, start, end] : near.grounds) {
            if (!Overlap(region, fixture->bounds)) continue;
            if (fixture->shape.IsConvex()) feel(ParallelRays(fixture->convex, -up, fixture->planes), *fixture);
            for (std::size_t t = start; t < end; ++t) {
                if (Overlap(region, near.triangles[t]->bounds)) feel(*near.triangles[t], *fixture);
            }
        }
        return highest;
    }

    const Wheel& wheel;
    const PhysicsSettings& settings;
    Nearby& near;
    Vec3 up, ahead;
    Vec3 top;  // the hub at the top of its travel
    Vec3 way;  // across the strut
    float depth;
};

/// The lists of one vehicle's step, kept so that no step allocates.
struct Scratch {
    std::vector<std::pair<Wheel*, Footing>> footings;
    std::vector<Tyre> tyres;
    GroundProbe::Nearby nearby;
};

void RollOnGround(Body& body, Scratch& scratch, const PhysicsSettings& settings) {
    Wheel& first = *body.wheels.front();
    const int slices = Length(body.velocity) < first.substepSpeed ? first.slowSubsteps : first.fastSubsteps;
    const Gain gain{body.velocity - body.startVelocity, body.angularVelocity - body.startAngularVelocity};
    body.velocity = body.startVelocity;
    body.angularVelocity = body.startAngularVelocity;
    ShareMass(body);
    for (const auto& [wheel, footing] : scratch.footings) {
        scratch.tyres.emplace_back(*wheel, footing, kStep / static_cast<float>(slices),
                                   static_cast<int>(scratch.footings.size()), Length(settings.gravity));
    }
    first.forecast = RunSlices(body, scratch.tyres, slices, gain);
}

bool StandsOnABody(const Scratch& scratch) {
    return std::ranges::any_of(scratch.footings,
                               [](const auto& entry) { return IsDynamic(entry.second.fixture->body); });
}

/// All of a body's roll that touches only the body, its wheels and what they stand on. A tyre on a body that moves
/// reads that body's velocity, which the other's own roll changes: unless `mayLean`, such a roll stops before the
/// tyres and says so.
bool StartRoll(Body& body, Scratch& scratch, const PhysicsSettings& settings, bool mayLean) {
    scratch.footings.clear();
    scratch.tyres.clear();
    for (Wheel* wheel : body.wheels) {
        wheel->previousLift = wheel->lift;
        wheel->forecast.reset();
        wheel->hit.reset();
        if (!wheel->collider.IsActiveAndEnabled()) continue;
        if (body.kinematic) {
            wheel->spin = wheel->lift = 0;
        } else if (const Footing footing = GroundProbe(*wheel, settings, scratch.nearby).Find(); footing.fixture) {
            scratch.footings.emplace_back(wheel, footing);
        } else {
            SpinFreely(*wheel, kStep);
            wheel->lift = MoveTowards(wheel->lift, -wheel->Droop(), kDroopSpeed * kStep);
            wheel->groundVelocity = {};
        }
    }
    if (!mayLean && StandsOnABody(scratch)) return false;
    if (!scratch.footings.empty()) RollOnGround(body, scratch, settings);
    return true;
}

/// The rest, which reports to the wheels and pushes back on what they stand on.
void EndRoll(Body& body, Scratch& scratch, Simulation& simulation) {
    for (Tyre& tyre : scratch.tyres) tyre.Finish(simulation);
    for (Wheel* wheel : body.wheels) wheel->angle = std::remainder(wheel->angle + wheel->spin * kStep, 2 * kPi);
}

/// What a roll changes before it pushes on anything else, so that a roll made ahead can be undone.
struct Before {
    struct OfWheel {
        float spin, lift, previousLift, sprungMass;
        Vec2 stretch;
        Vec3 groundVelocity;
        std::optional<WheelHit> hit;
        std::optional<Wheel::Forecast> forecast;
    };
    Vec3 velocity, angularVelocity;
    std::vector<OfWheel> wheels;

    void Keep(const Body& body) {
        velocity = body.velocity;
        angularVelocity = body.angularVelocity;
        wheels.clear();
        for (const Wheel* w : body.wheels) {
            wheels.push_back(
                {w->spin, w->lift, w->previousLift, w->sprungMass, w->stretch, w->groundVelocity, w->hit, w->forecast});
        }
    }

    void Restore(Body& body) const {
        body.velocity = velocity;
        body.angularVelocity = angularVelocity;
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            Wheel& w = *body.wheels[i];
            const OfWheel& kept = wheels[i];
            std::tie(w.spin, w.lift, w.previousLift, w.sprungMass) =
                std::tuple(kept.spin, kept.lift, kept.previousLift, kept.sprungMass);
            w.stretch = kept.stretch;
            w.groundVelocity = kept.groundVelocity;
            w.hit = kept.hit;
            w.forecast = kept.forecast;
        }
    }
};

/// A body's roll made ahead, beside the others'.
struct Ahead {
    Body* body = nullptr;
    Scratch scratch;
    Before before;
    bool complete = false;  // it stands on nothing that moves
    bool spoilt = false;    // something pushed the body before its turn, and it rolls again then
    bool ended = false;
};

struct Rolls {
    Scratch serial;
    std::vector<Ahead> ahead;
    std::vector<int> aheadOf;  // by slot in the step
};

/// Runs the suspension and the tyres through the step, and changes the body's velocity by what they did.
void RollWheels(Body& body, Simulation& simulation) {
    Scratch& scratch = RunState<Rolls>().serial;
    StartRoll(body, scratch, simulation.settings, true);
    EndRoll(body, scratch, simulation);
}

}  // namespace

float Wheel::Inertia() const { return std::max(collider.mass * Square(collider.radius) / 2, 1e-3f); }

void Wheel::Mount() {
    mount = PoseOnBody(collider.transform(), *body);
    mount.position = mount.ToWorld(collider.center);
    hub = Compose(body->pose, mount);
    const Vec3 up = body->pose.rotation * (mount.rotation * kUp);
    const Vec3 top = body->pose.ToWorld(mount.position) + up * Bump();
    reach = Swept({top, Vec3(collider.radius)}, -up * collider.suspensionDistance);
}

void ShareMass(const Body& body) {
    const auto count = static_cast<float>(body.wheels.size());
    const auto onPlan = [](Vec3 position) { return Vec2(position.x, position.z); };
    Vec2 middle;
    for (const Wheel* wheel : body.wheels) middle += onPlan(wheel->mount.position) / count;
    // The most even shares that balance about the centre of mass. The seed keeps wheels in one row solvable.
    glm::mat2 spread(1e-4f);
    for (const Wheel* wheel : body.wheels) {
        const Vec2 offset = onPlan(wheel->mount.position) - middle;
        spread += glm::outerProduct(offset, offset);
    }
    const Vec2 slope = glm::inverse(spread) * (onPlan(body.localCenter) - middle);
    for (Wheel* wheel : body.wheels) {
        const float share = 1 / count + Dot(slope, onPlan(wheel->mount.position) - middle);
        wheel->sprungMass = body.mass * Clamp(share, kLeastShareOfMass / count, 1);
    }
}

void RollAllWheels(Simulation& simulation) {
    const std::vector<Body*>& stepping = simulation.Stepping();
    Rolls& rolls = RunState<Rolls>();
    Workers& workers = Workers::Shared();
    const std::size_t shared = stepping.size();
    std::size_t count = 0;
    rolls.aheadOf.assign(shared, -1);
    for (std::size_t i = 0; i < shared; ++i) {
        if (stepping[i]->wheels.empty()) continue;
        rolls.aheadOf[i] = static_cast<int>(count++);
    }
    if (workers.Helpers() == 0 || count < kLeastSharedRolls) {
        for (std::size_t i = 0; i < stepping.size(); ++i) {
            if (!stepping[i]->wheels.empty()) RollWheels(*stepping[i], simulation);
        }
        return;
    }

    // Each body rolls on its own, on any thread; what each then does to others is done here in the order of the step,
    // so every body moves as if they had rolled one after another.
    if (rolls.ahead.size() < count) rolls.ahead.resize(count);
    for (std::size_t i = 0; i < shared; ++i) {
        if (rolls.aheadOf[i] < 0) continue;
        Ahead& ahead = rolls.ahead[rolls.aheadOf[i]];
        ahead.body = stepping[i];
        ahead.spoilt = ahead.ended = false;
        // The planes that a hull keeps for rays are made on the first cast: made here, the threads only read them.
        for (const Neighbour& neighbour : ahead.body->neighbours) {
            const Fixture& fixture = *neighbour.fixture;
            if (fixture.shape.IsConvex() && fixture.convex.polytope) fixture.planes.Of(fixture.convex);
        }
    }
    workers.ForEach(count, [&](std::size_t i) {
        Ahead& ahead = rolls.ahead[i];
        ahead.before.Keep(*ahead.body);
        ahead.complete = StartRoll(*ahead.body, ahead.scratch, simulation.settings, false);
    });

    const auto aheadAt = [&](const Body& body) -> Ahead* {
        if (!body.stepping || static_cast<std::size_t>(body.slot) >= shared || rolls.aheadOf[body.slot] < 0) {
            return nullptr;
        }
        return &rolls.ahead[rolls.aheadOf[body.slot]];
    };
    for (std::size_t i = 0; i < stepping.size(); ++i) {
        Body& body = *stepping[i];
        if (body.wheels.empty()) continue;
        Ahead* ahead = aheadAt(body);
        Scratch* scratch = &rolls.serial;
        if (ahead && ahead->complete && !ahead->spoilt) {
            scratch = &ahead->scratch;
        } else {
            if (ahead && !ahead->spoilt) ahead->before.Restore(body);
            // What this body may stand on and push must be as it was before its own roll, as the tyres read it: a
            // body still to come rolls again in its turn.
            for (const Neighbour& neighbour : body.neighbours) {
                Body* below = neighbour.fixture->body;
                if (!IsDynamic(below)) continue;
                Ahead* other = aheadAt(*below);
                if (!other || other->ended || other->spoilt) continue;
                other->before.Restore(*below);
                other->spoilt = true;
            }
            StartRoll(body, *scratch, simulation.settings, true);
        }
        if (ahead) ahead->ended = true;
        EndRoll(body, *scratch, simulation);
    }
}

void FollowWheels(Body& body) {
    const auto& forecast = body.wheels.front()->forecast;
    if (!forecast) return;
    // Against an obstacle only the solver's own velocity is known to be safe.
    if (!body.pressed) {
        body.travel += forecast->travel - forecast->velocity * kStep;
        body.turn += forecast->turn - forecast->angularVelocity * kStep;
    }
    for (Wheel* wheel : body.wheels) {
        if (!wheel->hit) continue;
        const Vec3 unforeseen =
            body.travel - forecast->travel + Cross(body.turn - forecast->turn, wheel->hit->point - body.center);
        wheel->stretch -= Vec2(Dot(unforeseen, wheel->hit->forwardDir), Dot(unforeseen, wheel->hit->sidewaysDir));
    }
}

}  // namespace dentwell::physics
