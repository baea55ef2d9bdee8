/*
 * Runs particle systems and trails on a test engine and checks them by count, by the colour at a
 * point in the world and by the triangles drawn. Each system or trail is spawned from a line of
 * text and then moved on by running the engine. Asking for a colour takes a picture, and the
 * frame's statistics read after it describe that picture.
 */
#include "platform/render/particle_system.h"
#include "platform/render/picture_stage.h"
#include "platform/render/trail_renderer.h"

namespace dentwell {
namespace {

class Effects : public PictureStage {
protected:
    static Ref<ParticleSystem> Particles(std::string_view fields) {
        // Doubled braces stand for single ones, so the fields end up inside one pair.
        return TestEngine::Spawn(fmt::format("ParticleSystem: {{{}}}", fields))->GetComponent<ParticleSystem>();
    }
};

TEST_F(Effects, ParticlesAreBornAsAuthored) {
    // A round lasts one second. Bursts at 0 and 0.8 therefore give 3 + 10, and the next round's
    // first 3 more, 16 in all. Prewarmed, a system starts with the 10 * 5 particles it would hold
    // in the long run, and from then on as many die as are born.
    const std::vector<std::pair<const char*, int>> countsAfterARoundAndAHalf{
        {"rate: 10", 15},
        {"rate: 10, loop: false", 10},
        {"rate: 10, emission: false", 0},
        {"rate: 10, playOnAwake: false", 0},
        {"rate: 10, prewarm: true", 50},
        {"rate: 100, maxParticles: 20", 20},
        {"bursts: [{count: 3}, {time: 0.8, count: 10}]", 16},
        {"bursts: [{count: 3}, {time: 0.8, count: 10}], loop: false", 13},
    };
    for (const auto& [fields, count] : countsAfterARoundAndAHalf) {
        // A life of 5 s outlasts the run, so without prewarming the count is the number of births.
        const Ref<ParticleSystem> system = Particles(fmt::format("startLifetime: 5, {}", fields));
        engine.Run(1.55f);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

TEST_F(Effects, PlayAndStopReachChildrenAndParticlesLiveOutOnTheGamesClock) {
    const Ref<ParticleSystem> parent = Particles("playOnAwake: false, loop: false, bursts: [{count: 4}]");
    const Ref<ParticleSystem> child = Particles("playOnAwake: false, rate: 20");
    child->transform().SetParent(parent->transform());
    parent->Play();
    // Playing again repeats the burst and keeps the particles already there: 4 + 4.
    parent->Play();
    EXPECT_EQ(parent->ParticleCount(), 8);
    engine.Run(0.5f);
    parent->Stop();
    // With the game's clock stopped, two seconds pass without a birth or a death. The child has
    // been told to stop but counts as playing while its particles live.
    Time::SetScale(0);
    engine.Run(2);
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_NEAR(child->ParticleCount(), 10, 1);
    Time::SetScale(1);
    engine.Run(1.1f);
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_EQ(parent->ParticleCount(), 0);
}

TEST_F(Effects, AnEmittedParticleTakesItsOverridesAndFlies) {
    const Ref<ParticleSystem> system =
        Particles("sprite: Square, startSize: 0.1, startLifetime: 0.1, gravity: 0.5, drag: 1");
    system->Emit({.position = Vec3(-3, 3, 0),
                  .velocity = Vec3(6, 0, 0),
                  .startSize = 1,
                  .startLifetime = 2,
                  .startColor = kGreen});
    // A particle already in flight is not carried along when its system moves away.
    system->transform().SetPosition({50, 0, 0});
    EXPECT_THAT(At({-2.7f, 3, 0}), Shows(kGreen));
    engine.Run(1);
    // With drag 1, a second covers 6 * (1 - 1/e) = 3.79 from x = -3. The fall under half gravity
    // is 4.905 / e = 1.80, which leads from 3 down to 1.2.
    EXPECT_THAT(At({0.79f, 1.2f, 0}), Shows(kGreen));
    EXPECT_THAT(At({-3, 3, 0}), Shows(kBlack));
}

TEST_F(Effects, ThickSmokeIsThinnedOutNearbyButStillHidesWhatIsBehind) {
    Particles("startSpeed: 0, startSize: 4, startColor: '#ff000020', sprite: Square")->Emit(300);
    EXPECT_GT(At({}).r, 240);
    // Two triangles a particle: fewer than 30 of the 300 are drawn close up, while from afar,
    // where each covers little, all 300 are.
    EXPECT_LT(Graphics::LastFrame().triangles, 60);
    LookFrom({0, 0, -100});
    Graphics::Screenshot();
    EXPECT_EQ(Graphics::LastFrame().triangles, 600);
}

TEST_F(Effects, ASkidMarkStaysWhereItWasLaidLeavesGapsAndFades) {
    const Ref<TrailRenderer> trail =
        engine.Spawn("{position: [-6, 0, 0], TrailRenderer: {flat: true, width: 1, time: 4, color: '#ff0000'}}")
            ->GetComponent<TrailRenderer>();
    for (int frame = 0; frame <= 120; ++frame) {
        const float x = static_cast<float>(frame - 60) / 10;
        // Off between x = -1 and 1, which must leave a gap and not a strip joining both ends.
        trail->emitting = std::abs(x) > 1;
        trail->transform().SetPosition({x, 0, 0});
        engine.Frames();
    }
    // About 100 frames emit, so a straight run must not cost a point for each of them.
    EXPECT_LT(trail->PointCount(), 45);
    LookFrom({0, 14, 0});
    EXPECT_THAT(At({-3, 0, 0.25f}), Shows(kRed));
    EXPECT_THAT(At({4, 0, 0}), Shows(kRed));
    EXPECT_THAT(At({0, 0, 0}), Shows(kBlack));
    EXPECT_THAT(At({4, 0, 1}), Shows(kBlack));
    engine.Run(2.9f);
    // The stretch at -3 was laid first and has outlived its 4 seconds; the one at 5 is younger and
    // only partly faded.
    EXPECT_THAT(At({-3, 0, 0}), Shows(kBlack));
    EXPECT_GT(At({5, 0, 0}).r, 100);
}

}  // namespace
}  // namespace dentwell
