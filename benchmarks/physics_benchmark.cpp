/*
 * Times one fixed physics step of a similar drive in the engine and in plain Bullet, and
 * separately the building of the static scenery. Ground, PropPlaces and CarStart supply both
 * drives, and the constants below set steering and cruise speed for both, so a change there moves
 * both results. Each drive takes 300 untimed steps, then 3,000 timed ones, and reports a mean
 * speed that shows whether the two sets of cars still behave alike.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "platform/geometry/mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shapes/bullet_maths.h"
#include "platform/physics/wheel_collider.h"
#include "platform/prelude.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"

// Sixteen cars circle on rolling ground of 80,000 triangles among 2,000 props: once in our simulation, and once as the
// library's own ray vehicles, which is the yardstick.
namespace dentwell {
namespace {

using physics::ToBullet;

constexpr int kCells = 200;
constexpr float kCellSize = 2;
constexpr int kCars = 16;
constexpr std::size_t kProps = 2000;
constexpr int kWarmUpSteps = 300;
constexpr int kTimedSteps = 3000;
// With the ray vehicle's axles 2.7 m apart, 8 degrees gives a turning radius of about 2.7 / tan(8)
// = 19 m, close to kRingRadius. Changing one without the other can send cars off the cleared ring
// and into props.
constexpr float kSteer = 8;        // degrees
constexpr float kCruise = 10;      // m/s
constexpr float kTorque = 500;     // N m on each rear wheel
constexpr float kRingRadius = 20;  // m

float Height(float x, float z) { return 0.3f * std::sin(x / 9) * std::cos(z / 11); }
Vec3 OnGround(float x, float z) { return {x, Height(x, z), z}; }
Vec3 RingCenter(int car) { return {car % 4 * 90 - 135, 0, car / 4 * 90 - 135}; }
Vec3 CarStart(int car) { return RingCenter(car) + Vec3(-kRingRadius, 0.5f, 0); }

Asset<Mesh> Ground() {
    Asset<Mesh> mesh = MakeAsset<Mesh>();
    auto& indices = mesh->slots.emplace_back();
    for (int row = 0; row <= kCells; ++row) {
        for (int column = 0; column <= kCells; ++column) {
            // Here a is the vertex about to be pushed, and c the one a row further on, 201 later,
            // which does not exist yet. The last row and column therefore start no triangles: 201
            // x 201 vertices make 200 x 200 cells of two.
            const auto a = static_cast<std::uint32_t>(mesh->positions.size()), c = a + kCells + 1;
            const Vec2 point = Vec2(column - kCells / 2, row - kCells / 2) * kCellSize;
            mesh->positions.push_back(OnGround(point.x, point.y));
            if (column < kCells && row < kCells) indices.insert(indices.end(), {a, c, a + 1, a + 1, c, c + 1});
        }
    }
    mesh->MarkChanged();
    return mesh;
}

/// Anywhere but on the rings that the cars drive.
std::vector<Vec3> PropPlaces() {
    RandomStream random;
    std::vector<Vec3> places;
    while (places.size() < kProps) {
        const float x = random.Range(-195.0f, 195.0f), z = random.Range(-195.0f, 195.0f);
        bool free = true;
        // Measured flat, at height 0. A place from 8 to 32 m from a ring's center is refused, so
        // props may still stand in the middle of a ring.
        for (int car = 0; car < kCars; ++car) free &= std::abs(Distance({x, 0, z}, RingCenter(car)) - kRingRadius) > 12;
        if (free) places.push_back(OnGround(x, z));
    }
    return places;
}

void BuildScenery(const Asset<Mesh>& ground, const std::vector<Vec3>& props) {
    GameObject::Create("Ground")->AddComponent<MeshCollider>([&](MeshCollider& it) { it.SetSharedMesh(ground); });
    for (const Vec3& place : props) {
        const Ref<GameObject> prop = GameObject::Create("Prop");
        prop->transform().SetPosition(place);
        prop->AddComponent<BoxCollider>();
    }
}

void StepSixteenCars(benchmark::State& state) {
    const Files::TemporaryFolder data;
    const auto testContent = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test_content";
    Engine engine({.dataFolder = data.Path(), .extraContent = {testContent}});
    BuildScenery(Ground(), PropPlaces());
    std::vector<std::pair<Ref<Rigidbody>, std::vector<Ref<WheelCollider>>>> cars;
    for (int i = 0; i < kCars; ++i) {
        const Ref<GameObject> car = Instantiate(Template::Load("physics/rig"), Pose{CarStart(i), {}});
        cars.emplace_back(car->GetComponent<Rigidbody>(), car->GetComponentsInChildren<WheelCollider>());
    }
    const auto step = [&] {
        for (const auto& [body, wheels] : cars) {
            // Relies on the rig listing its steered wheels first. The other pair gets torque only
            // below cruise speed, which holds the car near 10 m/s.
            wheels[0]->steerAngle = wheels[1]->steerAngle = kSteer;
            wheels[2]->motorTorque = wheels[3]->motorTorque = Length(body->Velocity()) < kCruise ? kTorque : 0;
        }
        engine.Frame(Time::kFixedStep);
    };
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    for ([[maybe_unused]] auto iteration : state) step();
    for (const auto& car : cars) state.counters["mean_speed"] += Length(car.first->Velocity()) / kCars;
}
BENCHMARK(StepSixteenCars)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

class RayVehicleScene {
public:
    RayVehicleScene() {
        // Bullet would otherwise recompute the bounds of every body at each step; with this off it
        // skips inactive ones, such as the props.
        world.setForceUpdateAllAabbs(false);
        Add(0, groundShape, {});
        for (const Vec3& place : PropPlaces()) Add(0, propShape, place).setActivationState(ISLAND_SLEEPING);
        // The hull spans -0.16 to 0.5 m in height and the cabin 0.5 to 0.9, so one rests on the
        // other. Both go in before AddCar, which takes the inertia from the finished compound.
        carShape.addChildShape(At({0, 0.17f, 0}), &hullShape);
        carShape.addChildShape(At({0, 0.7f, -0.2f}), &cabinShape);
        for (int i = 0; i < kCars; ++i) AddCar(CarStart(i) + kUp * 0.45f);
    }

    void Step() {
        for (btRaycastVehicle& car : cars) {
            const bool slow = car.getRigidBody()->getLinearVelocity().length() < kCruise;
            for (const int wheel : {0, 1}) car.setSteeringValue(kSteer * kDegToRad, wheel);
            // The vehicle takes a force at the tire, so the torque is divided by the wheel radius:
            // 500 / 0.35 is about 1,429 N.
            for (const int wheel : {2, 3}) car.applyEngineForce(slow ? kTorque / 0.35f : 0, wheel);
        }
        // Zero substeps makes Bullet advance once by exactly the time given, with no remainder
        // carried over.
        world.stepSimulation(Time::kFixedStep, 0);
    }

    float MeanSpeed() {
        float sum = 0;
        for (btRaycastVehicle& car : cars) sum += car.getRigidBody()->getLinearVelocity().length();
        return sum / kCars;
    }

private:
    static btTransform At(Vec3 position) { return btTransform(btQuaternion::getIdentity(), ToBullet(position)); }

    btRigidBody& Add(float mass, btCollisionShape& shape, Vec3 position) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        // The position must be set before the body joins the world, which works out its bounds on
        // entry; those of sleeping bodies are not refreshed later.
        body.setCenterOfMassTransform(At(position));
        world.addRigidBody(&body);
        return body;
    }

    void AddCar(Vec3 position) {
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 27;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = 2.7f;
        tuning.m_maxSuspensionForce = 1e5f;
        btRigidBody& body = Add(1300, carShape, position);
        body.setActivationState(DISABLE_DEACTIVATION);
        btRaycastVehicle& car = cars.emplace_back(tuning, &body, &raycaster);
        car.setCoordinateSystem(0, 1, 2);
        for (int i = 0; i < 4; ++i) {
            // Wheels 0 and 1 are in front at z 1.35, 2 and 3 behind, the odd ones at x 0.8. Step
            // steers and drives by this numbering.
            car.addWheel({i % 2 ? 0.8f : -0.8f, 0.05f, i < 2 ? 1.35f : -1.35f}, {0, -1, 0}, {-1, 0, 0}, 0.24f, 0.35f,
                         tuning, i < 2);
        }
        world.addAction(&car);
    }

    // Bullet keeps pointers into this mesh rather than a copy, so it must outlive the shapes and
    // stay unchanged.
    Asset<Mesh> ground = Ground();
    btTriangleIndexVertexArray triangles{ground->TriangleCount(), reinterpret_cast<int*>(ground->slots[0].data()),
                                         3 * sizeof(int),         static_cast<int>(ground->positions.size()),
                                         &ground->positions[0].x, sizeof(Vec3)};
    btBvhTriangleMeshShape groundShape{&triangles, true};
    btBoxShape propShape{{0.5f, 0.5f, 0.5f}}, hullShape{{0.9f, 0.33f, 2.1f}}, cabinShape{{0.75f, 0.2f, 1}};
    btCompoundShape carShape;
    // Deques, because the world and the vehicles keep pointers to the elements, which a growing
    // vector would move. Declared before the world, they are destroyed after it, as its destructor
    // still touches the bodies.
    std::deque<btRigidBody> bodies;
    std::deque<btRaycastVehicle> cars;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btDefaultVehicleRaycaster raycaster{&world};
};

void StepSixteenRayVehicles(benchmark::State& state) {
    RayVehicleScene scene;
    for (int i = 0; i < kWarmUpSteps; ++i) scene.Step();
    for ([[maybe_unused]] auto iteration : state) scene.Step();
    state.counters["mean_speed"] = scene.MeanSpeed();
}
BENCHMARK(StepSixteenRayVehicles)->Iterations(kTimedSteps)->Unit(benchmark::kMicrosecond);

void MakeGroundAndPropsSolid(benchmark::State& state) {
    const Files::TemporaryFolder data;
    const Asset<Mesh> ground = Ground();
    const std::vector<Vec3> props = PropPlaces();
    for ([[maybe_unused]] auto iteration : state) {
        // The engine is built and torn down inside the timed loop; the mesh and the places are
        // made once, outside it.
        Engine engine({.dataFolder = data.Path()});
        BuildScenery(ground, props);
        engine.Frame(Time::kFixedStep);
    }
}
BENCHMARK(MakeGroundAndPropsSolid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dentwell
