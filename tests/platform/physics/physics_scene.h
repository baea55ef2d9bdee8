/*
 * Gives the physics tests a common stage: a fixture that advances the engine by counted fixed
 * steps, helpers that spawn floors and bodies, a car with four wheels, and a component that
 * records contacts. Tests build a scene, advance it with Steps or Run, and read the results from
 * live components or from a log. The spawning helpers are static and use the engine that the
 * fixture holds, so they work only while a fixture exists.
 */
#pragma once

#include "platform/geometry/mesh.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "support/test_engine.h"

namespace dentwell {

/// Keeps every contact message that its object gets.
struct ContactLog : Component {
    void OnCollisionEnter(const Collision& collision) override {
        begun.push_back(collision);
        // Called after the contact is recorded, so a callback already finds it at the back of the
        // list.
        if (onContact) onContact();
    }
    void OnCollisionStay(const Collision&) override { ++stayed; }
    void OnCollisionExit(const Collision&) override { ++ended; }
    void OnTriggerEnter(Collider& other) override {
        // The name is stored rather than the collider, so the entry stays readable after that
        // object is destroyed.
        entered.push_back(other.Name());
        if (onContact) onContact();
    }
    void OnTriggerStay(Collider&) override { ++inside; }
    void OnTriggerExit(Collider&) override { ++left; }
    void OnJointBreak(float force) override { breakForces.push_back(force); }

    std::vector<Collision> begun;
    std::vector<std::string> entered;
    std::vector<float> breakForces;
    int stayed = 0, ended = 0, inside = 0, left = 0;
    std::function<void()> onContact;
};

struct Rig {
    explicit Rig(const Pose& pose = {}, float speed = 0)
        : body(Instantiate(Template::Load("physics/rig"), pose)->GetComponent<Rigidbody>()),
          wheels(body->GetComponentsInChildren<WheelCollider>()),
          log(body->gameObject().AddComponent<ContactLog>()) {
        // The speed runs along the pose's own forward direction, so a rig turned by 90 degrees
        // drives off sideways in the world.
        body->SetVelocity(pose.rotation * kForward * speed);
    }

    // The rear pair drives and the front pair steers. The values are stored in the wheels and stay
    // until they are set again.
    void Drive(float torque) const { wheels[2]->motorTorque = wheels[3]->motorTorque = torque; }
    void Steer(float degrees) const { wheels[0]->steerAngle = wheels[1]->steerAngle = degrees; }
    void Brake(float torque) const {
        for (const auto& wheel : wheels) wheel->brakeTorque = torque;
    }
    float Speed() const { return Length(body->Velocity()); }
    Vec3 Up() const { return body->Rotation() * kUp; }

    // Members are initialised in this order, and the other two are found through the body, so it
    // has to come first.
    Ref<Rigidbody> body;
    std::vector<Ref<WheelCollider>> wheels;  // front left, front right, rear left, rear right
    Ref<ContactLog> log;
};

/// An engine that runs one fixed step a frame.
class PhysicsScene : public testing::Test {
protected:
    void Steps(int count = 1) {
        // Counts the steps that have really run instead of the frames, so a frame that brings no
        // step is simply followed by another. A count of zero runs nothing.
        for (const auto end = Time::StepCount() + count; Time::StepCount() < end;) engine.Frames(1, Time::kFixedStep);
    }
    // Rounded, because a float quotient may fall just under a whole number and cutting it off
    // would lose a step.
    void Run(float seconds) { Steps(RoundToInt(seconds / Time::kFixedStep)); }

    static Ref<Rigidbody> SpawnBody(std::string_view yaml) {
        return TestEngine::Spawn(yaml)->GetComponent<Rigidbody>();
    }
    static Ref<ContactLog> LogOf(Ref<Entity> object) { return object->gameObject().AddComponent<ContactLog>(); }
    static Ref<GameObject> Floor() {
        return TestEngine::Spawn("{name: Floor, BoxCollider: {center: [0, -1, 0], size: [4000, 2, 4000]}}");
    }

    /// A mesh collider of quads, whose corners `at` gives: columns run to the right and rows forward.
    static Ref<MeshCollider> Sheet(int columns, int rows, const std::function<Vec3(float column, float row)>& at) {
        const Asset<Mesh> mesh = MakeAsset<Mesh>();
        auto& indices = mesh->slots.emplace_back();
        // Corners outnumber quads by one each way, so both loops include their upper end: 4 by 4
        // quads take 25 corners.
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                // Read before the push below, so it is the index of the corner about to be added;
                // c is the one a row further forward. With 2 columns the first quad is 0, 3, 1 and
                // 1, 3, 4, and both triangles wind the same way.
                const auto a = static_cast<std::uint32_t>(mesh->positions.size()), c = a + columns + 1;
                mesh->positions.push_back(at(static_cast<float>(column), static_cast<float>(row)));
                if (column < columns && row < rows) indices.insert(indices.end(), {a, c, a + 1, a + 1, c, c + 1});
            }
        }
        mesh->MarkChanged();
        return GameObject::Create("Sheet")->AddComponent<MeshCollider>(
            [&](MeshCollider& it) { it.SetSharedMesh(mesh); });
    }
    /// Level, centred on the origin.
    static Ref<MeshCollider> MeshFloor(int cells, float cellSize) {
        // Halved as a float so that odd counts are centred too: 3 cells run from -1.5 to 1.5
        // before scaling.
        const float half = static_cast<float>(cells) / 2;
        return Sheet(cells, cells,
                     [=](float column, float row) { return Vec3(column - half, 0, row - half) * cellSize; });
    }

    TestEngine engine;
};

}  // namespace dentwell
