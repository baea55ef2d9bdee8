/*
 * Solves a step's contacts and joints together with Bullet's impulse solver, without a Bullet
 * world. Solver::Solve empties the Problem, fills it with copies of the bodies that touch or hang
 * on something, runs the solver once, and then reads velocities, overlap corrections, contact
 * impulses and joint loads back. A body's copy is found by the slot it has in this step, and
 * contacts are matched to manifolds by order alone, so nothing may be added or reordered between
 * filling and reading.
 */
#include "platform/physics/dynamics/solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

#include "platform/core/clock.h"
#include "platform/physics/dynamics/contacts.h"
#include "platform/physics/dynamics/link.h"
#include "platform/physics/shapes/bullet_maths.h"

namespace dentwell::physics {
namespace {

constexpr float kStep = Time::kFixedStep;
constexpr int kIterations = 12;
constexpr int kCrashIterations = 36;  // what is left unsolved of a blow is in proportion to it
constexpr float kCrashSpeed = 8;      // m/s
// Contacts get 12 passes, or 36 in a crash, while joints get this many in either case.
constexpr int kJointIterations = 24;
constexpr float kOverlapUndone = 0.3f;     // in each step
constexpr float kJointErrorUndone = 0.4f;  // likewise
constexpr float kOverlapAllowed = 0.002f;  // m
constexpr float kDeepestOverlap = 0.3f;    // m; a deeper one is undone no faster
constexpr float kSlowestBounce = 1.5f;     // m/s
constexpr int kHingeAxis = 3;              // the library counts three linear axes, then three angular ones

btTransform Frame(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

btContactSolverInfo SolverSettings() {
    btContactSolverInfo info;
    info.m_timeStep = kStep;
    // An overlap of 12 mm is 10 mm beyond what is allowed, and 0.3 of that, 3 mm, is undone in a
    // step.
    info.m_erp2 = kOverlapUndone;
    info.m_linearSlop = kOverlapAllowed;
    // With the limit at 0, overlaps are undone by a separate push that moves the bodies without
    // staying in their velocity, so they are not flung apart.
    info.m_splitImpulsePenetrationThreshold = 0;
    info.m_splitImpulseTurnErp = 0.5f;
    info.m_restitutionVelocityThreshold = kSlowestBounce;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    return info;
}

void Restrict(btGeneric6DofSpring2Constraint& joint, const JointFreedom& freedom, float mass) {
    const float stiffness = freedom.linearStiffness * Square(kStep);
    for (int axis = 0; axis < 3; ++axis) {
        const AxisRange linear = freedom.linear[axis], angular = freedom.angular[axis];
        joint.setLimit(axis, linear.low, linear.high);
        joint.setLimit(kHingeAxis + axis, angular.low, angular.high);
        const bool springy = stiffness > 0 && linear.low < linear.high;
        // The share of the error that a spring would undo by itself in a step. With a mass of 30
        // and a scaled stiffness of 10 it is 10 / 40 = 0.25; with a stiffness of 30 it would be
        // 0.5 and is cut to 0.4.
        const float undone = springy ? std::min(stiffness / (mass + stiffness), kJointErrorUndone) : kJointErrorUndone;
        joint.setParam(BT_CONSTRAINT_STOP_ERP, undone, axis);
        joint.setParam(BT_CONSTRAINT_STOP_ERP, kJointErrorUndone, kHingeAxis + axis);
    }
    joint.setBounce(kHingeAxis, freedom.bounciness);
    // A motor takes precedence: a hinge with both a motor and a spring runs on the motor alone.
    if (freedom.motorTorque > 0) {
        joint.enableMotor(kHingeAxis, true);
        joint.setTargetVelocity(kHingeAxis, freedom.motorSpeed);
        joint.setMaxMotorForce(kHingeAxis, freedom.motorTorque);
    } else if (freedom.spring > 0 || freedom.damper > 0) {
        joint.enableSpring(kHingeAxis, true);
        joint.setStiffness(kHingeAxis, freedom.spring);
        joint.setDamping(kHingeAxis, freedom.damper);
        joint.setEquilibriumPoint(kHingeAxis, freedom.springAngle);
    }
}

}  // namespace

/// The library's copy of one step: only the bodies that touch or hang on something are in it.
class Solver::Problem {
public:
    void Reset(std::size_t steppingCount) {
        // A crash in the last step may have raised it.
        settings.m_numIterations = kIterations;
        ties.clear();
        manifolds.clear();
        copies.clear();
        objectList.clear();
        manifoldList.clear();
        jointList.clear();
        copyInSlot.assign(steppingCount, nullptr);
    }

    void Add(const Contact& contact, std::span<const Touch> touches) {
        btRigidBody &first = CopyOf(contact.first->body), &second = CopyOf(contact.second->body);
        // One hard blow raises the count for the whole step. The caller has made sure that there
        // is a first touch.
        if (Dot(contact.relativeVelocity, touches[0].normal) > kCrashSpeed) settings.m_numIterations = kCrashIterations;
        const float friction = std::sqrt(contact.first->friction * contact.second->friction);
        const float bounciness = std::max(contact.first->bounciness, contact.second->bounciness);
        for (std::size_t i = 0; i < touches.size(); ++i) {
            // A manifold holds four points, and a fifth would push one out, so ten touches take
            // three: 4, 4 and 2.
            if (i % MANIFOLD_CACHE_SIZE == 0) {
                manifoldList.push_back(&manifolds.emplace_back(&first, &second, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT));
            }
            const Touch& touch = touches[i];
            const btVector3 place = ToBullet(touch.point);
            btManifoldPoint point(place, place, ToBullet(touch.normal), std::max(touch.distance, -kDeepestOverlap));
            point.m_positionWorldOnA = point.m_positionWorldOnB = place;
            point.m_combinedFriction = friction;
            // A touch still wider than the gap is not yet a hit, so it gets no bounce.
            point.m_combinedRestitution = touch.distance <= kContactGap ? bounciness : 0;
            point.m_appliedImpulse = touch.impulse;
            manifolds.back().addManifoldPoint(point);
        }
    }

    void Add(Link& link) {
        btRigidBody &body = CopyOf(link.body), &other = CopyOf(link.other);
        const auto on = [](const btRigidBody& copy, const Pose& frame) {
            return copy.getWorldTransform().inverseTimes(Frame(frame.position, frame.rotation));
        };
        Tie& tie = ties.emplace_back(link, body, other, on(body, link.frame), on(other, link.otherFrame));
        Restrict(tie.joint, link.freedom, link.body->mass);
        jointList.push_back(&tie.joint);
    }

    void Solve() {
        if (objectList.empty()) return;
        const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
        solver.solveGroup(objectList.data(), count(objectList), manifoldList.data(), count(manifoldList),
                          jointList.data(), count(jointList), settings, nullptr, nullptr);
    }

    void ReadBodies(std::span<Body* const> stepping) const {
        for (Body* body : stepping) {
            const btRigidBody* copy = copyInSlot[body->slot];
            if (!copy || body->kinematic) continue;
            body->velocity = FromBullet(copy->getLinearVelocity());
            body->angularVelocity = FromBullet(copy->getAngularVelocity());
            const btQuaternion rotation = copy->getOrientation();
            // The solver does not carry the copy along its velocity; it has shifted only by the
            // push that undid overlaps. MoveBodies adds the step's own way to this.
            body->travel = FromBullet(copy->getCenterOfMassPosition()) - body->center;
            body->turn = TurnBetween(body->pose.rotation, Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
        }
    }

    /// The contacts must come in the order they were added.
    void ReadContacts(Contacts& contacts) const {
        auto manifold = manifolds.begin();
        for (Contact& contact : contacts.Current()) {
            const std::span<Touch> touches = contacts.TouchesOf(contact);
            for (std::size_t i = 0; i < touches.size(); ++i) {
                const btManifoldPoint& point = manifold->getContactPoint(static_cast<int>(i % MANIFOLD_CACHE_SIZE));
                touches[i].impulse = point.m_appliedImpulse;
                contact.impulse += touches[i].normal * point.m_appliedImpulse +
                                   FromBullet(point.m_lateralFrictionDir1) * point.m_appliedImpulseLateral1 +
                                   FromBullet(point.m_lateralFrictionDir2) * point.m_appliedImpulseLateral2;
                // Six touches fill two manifolds, left after the fourth and the sixth. Four fill
                // one, where both tests hold at once and it is left just once. A contact without
                // touches was given none and skips the loop.
                if ((i + 1) % MANIFOLD_CACHE_SIZE == 0 || i + 1 == touches.size()) ++manifold;
            }
            for (Body* body : {contact.first->body, contact.second->body}) {
                if (body && contact.impulse != Vec3()) body->pressed = true;
            }
        }
    }

    void ReadJoints() const {
        for (const Tie& tie : ties) {
            Link& link = tie.link;
            const bool onBody = !link.body->kinematic;
            const Vec3 force = FromBullet(onBody ? tie.load.m_appliedForceBodyA : tie.load.m_appliedForceBodyB);
            const Vec3 torque = FromBullet(onBody ? tie.load.m_appliedTorqueBodyA : tie.load.m_appliedTorqueBodyB);
            link.force = Length(force);
            // The library gives the torque about the body's centre. Taking off the force times its
            // lever leaves the torque at the joint itself: 100 N at right angles to a 0.5 m arm
            // accounts for 50 Nm.
            link.torque =
                Length(torque - Cross(link.frame.position - (onBody ? link.body : link.other)->center, force));
        }
    }

private:
    struct Tie {
        Tie(Link& of, btRigidBody& body, btRigidBody& other, const btTransform& onBody, const btTransform& onOther)
            : link(of), joint(body, other, onBody, onOther, RO_XYZ) {
            // The library keeps this address, so a Tie must stay where it was built.
            joint.setJointFeedback(&load);
            joint.setOverrideNumSolverIterations(kJointIterations);
        }

        Link& link;
        btGeneric6DofSpring2Constraint joint;
        btJointFeedback load{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    };

    btRigidBody& CopyOf(const Body* body) {
        // What takes no part in the step, fixed or asleep, is met as one immovable body.
        if (!body || !body->stepping) return ground;
        btRigidBody*& copy = copyInSlot[body->slot];
        if (copy) return *copy;
        copy = &copies.emplace_back(body->kinematic ? 0 : body->mass, nullptr, nullptr);
        copy->setFlags(0);
        copy->setWorldArrayIndex(body->slot);
        // The inverse mass is per axis; times the mass it gives 1 on an axis that moves freely and
        // 0 on one with no inverse mass.
        copy->setLinearFactor(ToBullet(body->kinematic ? Vec3(1) : body->InverseMass() * body->mass));
        copy->setInvInertiaDiagLocal(ToBullet(body->LocalInverseInertia()));
        copy->setCenterOfMassTransform(Frame(body->center, body->pose.rotation));
        copy->setLinearVelocity(ToBullet(body->velocity));
        copy->setAngularVelocity(ToBullet(body->angularVelocity));
        // A copy with mass 0 and without this flag would count as standing still, and a moving
        // platform would not carry or push anything.
        if (body->kinematic) copy->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        objectList.push_back(copy);
        return *copy;
    }

    btContactSolverInfo settings = SolverSettings();
    btSequentialImpulseConstraintSolver solver;
    btRigidBody ground{0, nullptr, nullptr};
    // Deques, because joints, manifolds and lists keep the addresses of what is in them, and
    // adding at the end must not move it.
    std::deque<btRigidBody> copies;
    std::deque<btPersistentManifold> manifolds;
    std::deque<Tie> ties;
    std::vector<btRigidBody*> copyInSlot;
    std::vector<btCollisionObject*> objectList;
    std::vector<btPersistentManifold*> manifoldList;
    std::vector<btTypedConstraint*> jointList;
};

Solver::Solver() : problem(std::make_unique<Problem>()) {}
Solver::~Solver() = default;

void Solver::Solve(std::span<Body* const> stepping, Contacts& contacts, std::span<Link* const> links) {
    problem->Reset(stepping.size());
    for (const Contact& contact : contacts.Current()) {
        if (contact.touchCount > 0) problem->Add(contact, contacts.TouchesOf(contact));
    }
    for (Link* link : links) {
        // Links left out below must show no load, or BreakJoints would judge them by an earlier
        // step's.
        link->force = link->torque = 0;
        // One stepping end is enough; CopyOf puts the ground in for the other.
        if (link->body && (IsStepping(link->body) || IsStepping(link->other))) problem->Add(*link);
    }
    problem->Solve();
    problem->ReadBodies(stepping);
    problem->ReadContacts(contacts);
    problem->ReadJoints();
}

}  // namespace dentwell::physics
