#pragma once

#include "platform/physics/collision.h"
#include "platform/physics/dynamics/messages.h"
#include "platform/physics/shapes/manifold.h"

namespace dentwell::physics {

class Simulation;

/// Two solid fixtures that touch. Normals point toward the first. It has no points while its bodies sleep.
struct Contact : FixturePair {
    std::size_t firstTouch = 0;
    std::size_t touchCount = 0;
    Vec3 relativeVelocity;  // the second's minus the first's, as the step began
    Vec3 impulse;           // on the first
};

/// Finds what touches what, remembers it from step to step, and tells the scene.
class Contacts {
public:
    void BeginSearch();
    /// Among the body's neighbours that have not searched already. It enlists the sleepers that it touches.
    void Find(Body& body, Simulation& simulation);
    void EndSearch();

    std::span<Contact> Current() { return current; }
    std::span<Touch> TouchesOf(const Contact& contact) {
        return std::span(touches).subspan(contact.firstTouch, contact.touchCount);
    }

    /// Once the bodies have moved.
    void QueueMessages();
    void Deliver();
    void Forget(const Fixture& fixture);

private:
    struct Message {
        Stage stage;
        Party receiver;
        Party other;
        Vec3 relativeVelocity;
        Vec3 impulse;
        std::size_t firstPoint;
        std::size_t pointCount;
    };

    bool FindBetween(Fixture& own, const Neighbour& neighbour);
    void CarryOverImpulses(const Contact& contact);
    void Queue(Stage stage, const Contact& contact);

    std::vector<Contact> current;
    std::vector<Contact> previous;
    std::vector<Touch> touches;
    std::vector<Touch> previousTouches;
    std::vector<Message> messages;
    std::vector<ContactPoint> points;
    Collision collision;
};

}  // namespace dentwell::physics
