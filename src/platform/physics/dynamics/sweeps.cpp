#include "platform/physics/dynamics/sweeps.h"

#include "platform/physics/dynamics/simulation.h"
#include "platform/physics/shapes/distance.h"

namespace dentwell::physics {
namespace {

constexpr float kAllowedDepth = 0.05f;  // m
/// The sine of the angle below which a body slides on, since stopping it for part of a step would show as a stutter.
constexpr float kGrazing = 0.3f;
constexpr int kMostDeflections = 3;

/// One solid fixture on its way, as seen from an obstacle.
struct Sweep {
    const Fixture& fixture;
    Vec3 motion;

    float AllowedDepth() const { return std::min(kAllowedDepth, fixture.convex.InnerRadius() / 2); }

    /// What is cast is the shape less the depth that it may sink in by. If that is in already, it is the shape's
    /// inner half, and at last its heart, which nothing may ever cross.
    std::optional<Impact> Against(const Convex& obstacle) const {
        const Convex& shape = fixture.convex;
        const float inner = shape.InnerRadius(), depth = AllowedDepth();
        for (const Convex& core :
             {shape.Shrunk(depth), shape.Shrunk(inner * 0.7f), Convex::Sphere(shape.position, inner / 8)}) {
            auto impact = Cast(core, motion, obstacle, depth / 8);
            if (!impact || impact->fraction > 0) return impact;
        }
        return {};
    }

    bool StaysClearOfPlane(const Triangle& triangle) const {
        const Convex& shape = fixture.convex;
        const Vec3 normal = triangle.NormalToward(shape.position);
        const float rise = Dot(motion, normal);
        if (rise > -AllowedDepth() / 8) return true;
        return Dot(shape.Support(-normal) - triangle.corners[0], normal) - shape.radius + rise > -AllowedDepth();
    }

    std::optional<Impact> Against(const Neighbour& neighbour) const {
        const Bounds path = Swept(fixture.bounds, motion);
        if (SqrLength(motion) < Square(AllowedDepth()) || !Overlap(path, neighbour.fixture->bounds)) return {};
        if (neighbour.fixture->shape.IsConvex()) return Against(neighbour.fixture->convex);
        std::optional<Impact> first;
        for (const Triangle& triangle : neighbour.triangles) {
            if (!Overlap(path, triangle.bounds) || StaysClearOfPlane(triangle)) continue;
            const auto impact = Against(triangle.AsConvex());
            if (impact && (!first || impact->fraction < first->fraction)) first = impact;
        }
        return first;
    }
};

/// The first thing that a body runs into, and the change of way that keeps it out.
struct Blockage {
    float fraction = 1;
    Vec3 setback;

    explicit operator bool() const { return fraction < 1; }
};

Vec3 WayOf(const Body* body, Vec3 point) {
    return body && body->stepping ? body->travel + Cross(body->turn, point - body->center) : Vec3();
}

void FindBlockage(const Body& body, const Neighbour& neighbour, const PhysicsSettings& settings, Blockage& first) {
    const Fixture& other = *neighbour.fixture;
    if (other.isTrigger) return;
    for (const Fixture* own : body.fixtures) {
        if (own->isTrigger || !settings.Collide(own->Layer(), other.Layer())) continue;
        const Vec3 middle = own->convex.position;
        const Sweep sweep{*own, WayOf(&body, middle) - WayOf(other.body, other.bounds.ClosestPoint(middle))};
        const auto impact = sweep.Against(neighbour);
        if (!impact || impact->fraction >= first.fraction) continue;
        const Vec3 rest = sweep.motion * (1 - impact->fraction);
        const float excess = -Dot(rest, impact->normal);
        if (excess <= 0) continue;
        first = {impact->fraction, excess < kGrazing * Length(rest) ? impact->normal * excess : -rest};
    }
}

/// The body and all that its joints would drag along.
std::vector<Body*> AssemblyOf(Body& body) {
    std::vector<Body*> assembly{&body};
    for (std::size_t i = 0; i < assembly.size(); ++i) {
        for (Body* other : assembly[i]->joined) {
            const bool follows = !other->kinematic && other->stepping && body.Sways(*other);
            if (follows && std::ranges::find(assembly, other) == assembly.end()) assembly.push_back(other);
        }
    }
    return assembly;
}

/// The whole assembly goes back, or its joints would be torn open.
void SetBack(std::span<Body* const> assembly, Vec3 setback) {
    for (Body* body : assembly) body->travel += setback * body->InverseMass() * body->mass;
}

/// The two share the change as they will share the blow, so a car is not held up by a cone.
void KeepOutOfBodies(Body& body, Simulation& simulation) {
    for (const Neighbour& neighbour : body.neighbours) {
        Body* other = neighbour.fixture->body;
        if (!IsDynamic(other) || (other->surveyed && other->slot < body.slot)) continue;
        Blockage blockage;
        FindBlockage(body, neighbour, simulation.settings, blockage);
        if (!blockage) continue;
        const std::vector<Body*> assembly = AssemblyOf(body);
        if (std::ranges::find(assembly, other) != assembly.end()) continue;
        simulation.Enlist(*other);
        const float share = other->mass / (body.mass + other->mass);
        SetBack(assembly, blockage.setback * share);
        SetBack(AssemblyOf(*other), blockage.setback * (share - 1));
    }
}

void KeepOutOfFixedThings(Body& body, Simulation& simulation) {
    for (int deflections = 0; deflections <= kMostDeflections; ++deflections) {
        simulation.FindNeighbours(body, body.travel, body.turn);
        Blockage blockage;
        for (const Neighbour& neighbour : body.neighbours) {
            if (!IsDynamic(neighbour.fixture->body)) FindBlockage(body, neighbour, simulation.settings, blockage);
        }
        if (!blockage) return;
        SetBack(AssemblyOf(body),
                deflections < kMostDeflections ? blockage.setback : body.travel * (blockage.fraction - 1));
    }
}

}  // namespace

void StopShortOfObstacles(Simulation& simulation) {
    const std::vector<Body*>& stepping = simulation.Stepping();
    for (std::size_t i = 0, count = stepping.size(); i < count; ++i) {
        Body& body = *stepping[i];
        if (body.kinematic) continue;
        simulation.FindNeighbours(body, body.travel, body.turn);
        KeepOutOfBodies(body, simulation);
    }
    for (Body* body : stepping) {
        if (!body->kinematic) KeepOutOfFixedThings(*body, simulation);
    }
}

}  // namespace dentwell::physics
