#include "platform/geometry/road/road.h"
#include "platform/geometry/terrain.h"
#include "platform/prelude.h"

// Components that put their object in its place as the file is loaded. They come before whatever builds on that place.
namespace dentwell {
namespace {

/// The object's authored position and rotation count from a place on a road: x is right of the middle, y above the
/// surface and z ahead.
class OnRoad : public Component {
    void Describe(Fields& fields) override {
        fields.Required("at", at);
        fields.Optional("road", road);
        fields.Optional("upright", upright);
    }

    void OnLoaded() override {
        const RoadFrame frame = RoadFor(*this, road).FrameAt(at);
        const Pose authored = transform().LocalPose();
        const Quat facing = upright ? LookRotation(ProjectOnPlane(frame.Forward(), kUp)) : frame.rotation;
        transform().SetWorldPose({frame.ToWorld(authored.position), facing * authored.rotation});
    }

    std::string at;
    Ref<Road> road;
    bool upright = false;  // follows the road's heading, but not its slope or bank
};

/// The object's authored height counts from the ground.
class OnTerrain : public Component {
    void Describe(Fields& fields) override {
        fields.Optional("terrain", terrain);
        fields.Optional("lean", lean);
    }

    void OnLoaded() override {
        if (!terrain) terrain = GetComponentInParent<Terrain>();
        if (!terrain) throw Error("{} names no terrain, and is below none", Path());
        Pose pose = transform().WorldPose();
        pose.position.y = terrain->HeightAt(pose.position) + transform().LocalPosition().y;
        if (lean) pose.rotation = FromToRotation(kUp, terrain->NormalAt(pose.position)) * pose.rotation;
        transform().SetWorldPose(pose);
    }

    Ref<Terrain> terrain;
    bool lean = false;  // with the slope
};

const Registered<OnRoad, OnTerrain> kTypes;

}  // namespace
}  // namespace dentwell
