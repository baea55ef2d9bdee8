/*
 * Turns each body's neighbours into contacts between pairs of fixtures, and those into the
 * messages that handlers get. A step runs BeginSearch, Find for the bodies, EndSearch, then
 * QueueMessages and Deliver. Contacts refer to their touches, and messages to their points, by
 * index and count, so the vectors can grow meanwhile. The last step's contacts stay in `previous`
 * until QueueMessages is done, because the carried impulses and the stage of each message are
 * looked up there.
 */
#include "platform/physics/dynamics/contacts.h"

#include "platform/core/clock.h"
#include "platform/physics/dynamics/simulation.h"

namespace dentwell::physics {
namespace {

constexpr float kSamePlace = 0.05f;  // m
/// Only a load that was merely being carried is a good first guess for the next step; a blow is not.
constexpr float kRestingSpeed = 1;  // m/s

// The world, and a body that is not stepping, count as at rest here, whatever `velocity` holds.
Vec3 StartVelocityAt(const Body* body, Vec3 point) {
    if (!body || !body->stepping) return {};
    return body->startVelocity + Cross(body->startAngularVelocity, point - body->center);
}

bool WasSurveyed(const FixturePair& pair) {
    const auto surveyed = [](const Body* body) { return body && body->surveyed; };
    return surveyed(pair.first->body) || surveyed(pair.second->body);
}

}  // namespace

// Contacts and touches must swap together, since `firstTouch` only has a meaning in the touches it
// was made with.
void Contacts::BeginSearch() {
    std::swap(current, previous);
    std::swap(touches, previousTouches);
    current.clear();
    touches.clear();
}

void Contacts::Find(Body& body, Simulation& simulation) {
    // Set before the loop, so a body that searches later skips this one and each pair is found
    // from one side only. It also rules out the body's own fixtures.
    body.surveyed = true;
    for (const Neighbour& neighbour : body.neighbours) {
        const Fixture& other = *neighbour.fixture;
        if (other.isTrigger || (other.body && other.body->surveyed)) continue;
        const Bounds near = Grown(other.bounds, kContactGap);
        for (Fixture* own : body.fixtures) {
            if (own->isTrigger || !Overlap(own->bounds, near) ||
                !simulation.settings.Collide(own->Layer(), other.Layer())) {
                continue;
            }
            // A rider asleep in its carrier joins the step once it is met, to meet it at its carrier's speed.
            if (FindBetween(*own, neighbour) && other.body && (IsDynamic(other.body) || other.body->Rides())) {
                // The contact is already recorded by now. Static fixtures, and kinematic bodies
                // that do not ride, are not enlisted.
                simulation.Enlist(*other.body);
            }
        }
    }
}

bool Contacts::FindBetween(Fixture& own, const Neighbour& neighbour) {
    Fixture& other = *neighbour.fixture;
    const Body& body = *own.body;
    const Vec3 velocity = body.velocity - (other.body ? other.body->VelocityAt(body.center) : Vec3());
    // Spin moves a corner at no more than its rate times `size`: 10 m/s with 2 rad/s at a size of
    // 0.5 m looks ahead 11 m for each second of the step.
    const float lookAhead = (Length(velocity) + Length(body.angularVelocity) * body.size) * Time::kFixedStep;
    // The finder appends to the touches of all pairs, so whatever lies beyond this index belongs
    // to this pair.
    const std::size_t first = touches.size();
    const TouchFinder finder{own.convex, lookAhead, touches};
    if (!other.shape.IsConvex()) {
        finder.Against(neighbour.triangles);
    } else if (IsDynamic(other.body)) {
        finder.Against(other.convex);
    } else {
        finder.AgainstFixed(other.convex, velocity);
    }
    if (touches.size() == first) return false;

    Contact contact{FixturePair::Of(own, other), first, touches.size() - first};
    const std::span<Touch> found = TouchesOf(contact);
    // The normals come out pointing toward `own`. Where the pair has `own` second they are turned,
    // so that they point toward the first.
    if (contact.first != &own) {
        for (Touch& touch : found) touch.normal = -touch.normal;
    }
    // Nearest first: the front is then the deepest touch, and Queue can stop at the first one that
    // is too far.
    std::ranges::sort(found, {}, &Touch::distance);
    const Vec3 deepest = found.front().point;
    // A first body that falls at 3 m/s onto fixed ground gets 3 m/s upward here.
    contact.relativeVelocity =
        StartVelocityAt(contact.second->body, deepest) - StartVelocityAt(contact.first->body, deepest);
    CarryOverImpulses(contact);
    current.push_back(contact);
    return true;
}

void Contacts::CarryOverImpulses(const Contact& contact) {
    const Contact* earlier = FindPair(previous, contact);
    if (!earlier || Length(earlier->relativeVelocity) > kRestingSpeed) return;
    for (Touch& touch : TouchesOf(contact)) {
        for (Touch& old : std::span(previousTouches).subspan(earlier->firstTouch, earlier->touchCount)) {
            // Points 3 cm apart match (0.0009 < 0.0025), points 6 cm apart do not. The exchange
            // empties the old touch, so its impulse is handed on only once even if two new touches
            // lie near it.
            if (SqrLength(old.point - touch.point) < Square(kSamePlace)) touch.impulse += std::exchange(old.impulse, 0);
        }
    }
}

void Contacts::EndSearch() {
    for (const Contact& contact : previous) {
        // A pair that nobody searched has not parted, it merely sleeps. If either body did search
        // and the pair was not found again, it is left out here and QueueMessages reports its
        // exit.
        const bool asleep =
            !WasSurveyed(contact) && (IsDynamic(contact.first->body) || IsDynamic(contact.second->body));
        // Only the pair is kept: the old indices point into `previousTouches`, and with a count of
        // 0 nothing reads them.
        if (asleep) current.push_back({{contact.first, contact.second}});
    }
    // The sleeping pairs were appended behind the found ones. Sorting makes the order independent
    // of which body searched first.
    std::ranges::sort(current, {}, &FixturePair::Key);
}

void Contacts::QueueMessages() {
    for (const Contact& contact : previous) {
        // The bare pair is passed because Queue reads `touches`, where the old contact's indices
        // would find other pairs' points.
        if (!FindPair(current, contact)) Queue(Stage::Exit, {{contact.first, contact.second}});
    }
    // Blows come first: a handler that takes one contact at a time should not spend itself on a scrape.
    for (const Stage stage : {Stage::Enter, Stage::Stay}) {
        for (const Contact& contact : current) {
            // A sleeping pair gets no message, but its place in the list means that it goes on
            // with Stay when it wakes, not with a second Enter.
            if (contact.touchCount == 0) continue;
            if ((FindPair(previous, contact) ? Stage::Stay : Stage::Enter) == stage) Queue(stage, contact);
        }
    }
    previous.clear();
}

void Contacts::Queue(Stage stage, const Contact& contact) {
    // Both fixtures are told, each from its own side: an impulse of (0, 5, 0) on the first reaches
    // the second as (0, -5, 0).
    for (const float side : {1.0f, -1.0f}) {
        const Fixture& receiver = side > 0 ? *contact.first : *contact.second;
        const Fixture& other = side > 0 ? *contact.second : *contact.first;
        const std::size_t firstPoint = points.size();
        for (const Touch& touch : TouchesOf(contact)) {
            // The nearest touch is reported even beyond the gap, so a contact with touches never
            // arrives without a point.
            if (touch.distance > kContactGap && points.size() > firstPoint) break;
            // The point has travelled on with the receiver, whose handler will look for it on the body as it is now.
            const Body* body = receiver.body;
            // If the receiver has risen by 0.1 m, a touch at height 1 is told at 1.1. The two
            // receivers can thus get different points for one touch.
            const Vec3 point =
                body && body->stepping ? body->pose.ToWorld(body->previousPose.ToLocal(touch.point)) : touch.point;
            points.push_back({point, touch.normal * side, touch.distance});
        }
        messages.push_back({stage, Party(receiver), Party(other), contact.relativeVelocity * side,
                            contact.impulse * side, firstPoint, points.size() - firstPoint});
    }
}

void Contacts::Deliver() {
    // Indexed by the value of the stage, so the order here must follow that of `Stage`.
    static constexpr std::array kHandlers{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                          &Component::OnCollisionExit};
    for (const Message& message : messages) {
        if (!message.receiver.CanHearOf(message.other)) continue;
        // One `collision` is refilled for each message, so every field has to be set anew.
        collision.collider = message.other.collider;
        collision.rigidbody = message.other.rigidbody;
        collision.thisCollider = message.receiver.collider;
        collision.relativeVelocity = message.relativeVelocity;
        collision.impulse = message.impulse;
        const auto own = std::span(points).subspan(message.firstPoint, message.pointCount);
        collision.contacts.assign(own.begin(), own.end());
        message.receiver.Tell(kHandlers[static_cast<int>(message.stage)], collision, message.other);
    }
    messages.clear();
    points.clear();
}

// A pair dropped between steps gets no Exit, and counts as Enter if it is found again. Messages
// already queued stay queued.
void Contacts::Forget(const Fixture& fixture) {
    std::erase_if(current, [&](const Contact& contact) { return contact.Involves(fixture); });
}

}  // namespace dentwell::physics
