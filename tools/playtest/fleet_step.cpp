// Every car of the catalogue in every level of the build, each driven a little, none of them through the ground.
#include <fmt/ranges.h>

#include "catalogue.h"
#include "framework/scenes/scene_loader_base.h"
#include "gameplay/level/demonstration_route.h"
#include "platform/input/input_feed.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/prelude.h"
#include "platform/scene/scene_manager.h"
#include "player.h"
#include "player_car.h"

namespace dentwell::playtest {
namespace {

constexpr float kLookEvery = 0.5f;     // seconds
constexpr float kSky = 2000;           // metres above the car that a ray starts from, to find ground over it
constexpr float kFeetAboveCentre = 1;  // a car's centre may sink this far into a kerb, and it still stands on it
constexpr float kPatience = 40;        // seconds for an intro, a countdown or a cut scene before the car must move
constexpr float kGettingGoing = 2;     // metres
constexpr float kBackOffEvery = 8;     // seconds
constexpr float kBackingSeconds = 2;
constexpr float kSwerveEvery = 2.5f;  // seconds, when driven hard

/// The fixed world that a car can stand on, without the cars and what falls off them.
LayerMask Ground() {
    LayerMask movable;
    for (const char* layer : {"Vehicle", "Wheel", "Underbody", "Debris", "Dummy", "UI"})
        if (const auto index = LayerNamed(layer)) movable = movable | LayerMask::Of({*index});
    return Physics::kDefaultRaycastLayers & ~movable;
}

/// There is ground over the car and none under it: it has gone through. A car that has left the world over an edge
/// has nothing over it either, and a level answers for that itself.
bool IsUnderTheGround(Vec3 car) {
    const Vec3 feet = car + kUp * kFeetAboveCentre;
    if (Physics::Raycast(feet, -kUp, Physics::kEndless, Ground())) return false;
    return Physics::Raycast(car + kUp * kSky, -kUp, kSky - kFeetAboveCentre, Ground()).has_value();
}

std::vector<std::string> ScenesOfPart(int part, int parts) {
    std::vector<std::string> chosen;
    int index = 0;
    for (const std::string& scene : SceneManager::ScenesInBuild()) {
        if (scene == Zelq::SceneLoaderBase::zero_scene || scene == Zelq::SceneLoaderBase::first_scene()) continue;
        if (index++ % parts == part) chosen.push_back(scene);
    }
    return chosen;
}

class Tour {
public:
    Tour(Player& game, bool roughly) : player(game), hard(roughly) {}

    /// Along the level's route while the car can keep to it, and straight on after that.
    void Drive(const std::string& scene, int car, float seconds) {
        ++drives;
        try {
            Perform(player, Arguments(fmt::format("goto {} {}", scene, car)));
            DriveHere(fmt::format("{} with car {} ({})", scene, car, PlayerCar().VehicleName), seconds);
        } catch (const Error& error) {
            faults.push_back(fmt::format("{} with car {}: {}", scene, car, error.what()));
        }
        InputFeed::ReleaseAll();
    }

    Node Report(const std::vector<std::string>& scenes) const {
        if (!faults.empty()) throw Error("{}", fmt::join(faults, "; "));
        return Node::Map({{"scenes", WriteField(scenes)}, {"drives", drives}});
    }

private:
    /// The seconds are counted from the moment that the car gets going, after whatever the level shows first.
    void DriveHere(const std::string& where, float seconds) {
        const Vec3 start = PlayerCar().transform().Position();
        bool onRoute = !hard && static_cast<bool>(FindObjectOfType<DemonstrationRoute>());
        float moving = 0;
        for (float waited = 0; moving < seconds; waited += kLookEvery) {
            if (moving == 0 && waited > kPatience) {
                faults.push_back(fmt::format("{} has not moved in {} s", where, kPatience));
                return;
            }
            if (onRoute) {
                try {
                    Perform(player, Arguments(fmt::format("drive {} keys", kLookEvery)));
                } catch (const Error&) {
                    onRoute = false;  // a car too big or too slow for the course is not this tour's business
                }
            } else if (hard) {
                // Flat out with the boost, into whatever stands near and over whatever edge, swerving in turn.
                const int swerve = static_cast<int>(waited / kSwerveEvery) % 4;
                InputFeed::Button("Throttle", true);
                InputFeed::Button("Boost", true);
                InputFeed::Button("SteerLeft", swerve == 1);
                InputFeed::Button("SteerRight", swerve == 3);
                player.Run(kLookEvery);
            } else {
                // Now and then it backs away, turning, from whatever holds it.
                const bool backing = moving == 0 && std::fmod(waited, kBackOffEvery) > kBackOffEvery - kBackingSeconds;
                InputFeed::Button("Throttle", !backing);
                InputFeed::Button("Brake", backing);
                InputFeed::Button("SteerLeft", backing);
                player.Run(kLookEvery);
            }
            const Vec3 here = PlayerCar().transform().Position();
            if (IsUnderTheGround(here)) {
                faults.push_back(fmt::format("{} is under the ground at {}", where, WriteField(here).ToJson()));
                return;
            }
            if (moving > 0 || Distance(start, here) > kGettingGoing) moving += kLookEvery;
        }
    }

    Player& player;
    const bool hard;
    std::vector<std::string> faults;
    int drives = 0;
};

/// `fleet S PART PARTS [hard]`: the scenes of the build, but for the boot and the menu, are dealt into PARTS parts, and
/// each car drives S seconds in each scene of part PART (from 0); `hard` drives flat out, swerving, into walls and off
/// edges instead of along the route.
Node Fleet(Player& player, const Arguments& words) {
    const int parts = RoundToInt(words.Number(2));
    const int part = RoundToInt(words.Number(1));
    if (parts < 1 || part < 0 || part >= parts) throw Error("part {} of {} does not exist", part, parts);
    const auto cars = static_cast<int>(Print("cars").Items().size());
    const std::vector<std::string> scenes = ScenesOfPart(part, parts);
    Tour tour(player, words.Count() > 3 && words.Text(3) == "hard");
    for (const std::string& scene : scenes)
        for (int car = 0; car < cars; ++car) tour.Drive(scene, car, words.Number(0));
    return tour.Report(scenes);
}

const Step kFleet{"fleet", &Fleet};
/// The height and the object of the fixed world that a ray meets, or null.
Node Met(std::optional<RaycastHit> hit) {
    if (!hit) return {};
    const std::string name = hit->collider ? hit->collider->Path() : "";
    return Node::Map({{"y", hit->point.y}, {"name", name}});
}

Node GroundValue() {
    const Vec3 car = PlayerCar().transform().Position();
    return Node::Map({{"under", IsUnderTheGround(car)},
                      {"below", Met(Physics::Raycast(car + kUp * kFeetAboveCentre, -kUp, Physics::kEndless, Ground()))},
                      {"above", Met(Physics::Raycast(car + kUp * kSky, -kUp, kSky - kFeetAboveCentre, Ground()))}});
}

const Printable kGround{"ground", &GroundValue};

}  // namespace
}  // namespace dentwell::playtest
