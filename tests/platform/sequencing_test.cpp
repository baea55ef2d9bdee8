// Routines, events and tweens.
#include "platform/tween/tween.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

using testing::ElementsAre;

// The methods leave marks in notes, so the string shows what ran and in which order.
struct Actor : Component {
    void Note(const char* word) { notes += word; }
    void First() { Note("1"); }
    void Second() { Note("2"); }

    Routine After(Wait wait) {
        Note("<");
        co_await wait;
        Note(">");
    }

    Routine Calling(Routine inner) {
        Note("(");
        co_await std::move(inner);
        Note(")");
    }

    // The first wait lets StartRoutine return, so the caller's handle is assigned before the deed
    // uses it. The "a" shows that the code ran on after the deed, the "b" that it outlived the
    // next wait.
    Routine Doing(std::function<void()> deed) {
        co_await NextFrame();
        deed();
        Note("a");
        co_await NextFrame();
        Note("b");
    }

    std::string notes;
};

class Sequencing : public testing::Test {
protected:
    TestEngine engine;
    Ref<Actor> actor = GameObject::Create("Actor")->AddComponent<Actor>();
};

TEST_F(Sequencing, EachWaitEndsOnItsFrame) {
    const struct {
        // Makes the wait when its row runs, so the Until row counts its 7 frames from there and
        // not from the building of the table.
        std::function<Wait()> wait;
        float scale;
        // A second is 60 frames, so it takes 120 at half scale; zero seconds still cost a frame, a
        // condition that already holds costs none.
        int frames;
    } kCases[] = {
        {NextFrame, 0, 1},
        {EndOfFrame, 0, 1},
        {[] { return Seconds(0); }, 1, 1},
        {[] { return Seconds(1); }, 1, 60},
        {[] { return Seconds(1); }, 0.5f, 120},
        {[] { return RealSeconds(1); }, 0, 60},
        {[] { return Until([end = Time::FrameCount() + 7] { return Time::FrameCount() >= end; }); }, 0, 7},
        {[] { return Until([] { return true; }); }, 1, 0},
    };
    for (const auto& row : kCases) {
        Time::SetScale(row.scale);
        const RoutineHandle routine = actor->StartRoutine(actor->After(row.wait()));
        const std::int64_t start = Time::FrameCount();
        ASSERT_TRUE(engine.RunUntil([&] { return !routine; }));
        EXPECT_EQ(Time::FrameCount() - start, row.frames);
    }
    // Fixed steps follow the scaled clock: at scale 0 none comes in ten frames.
    Time::SetScale(0);
    const RoutineHandle stepping = actor->StartRoutine(actor->After(FixedStep()));
    engine.Frames(10);
    EXPECT_TRUE(stepping);
    Time::SetScale(1);
    engine.Frames(2);
    EXPECT_FALSE(stepping);
}

TEST_F(Sequencing, NestedRoutinesStartAndEndWithoutLosingAFrame) {
    actor->StartRoutine(actor->Calling(actor->Calling(actor->After(NextFrame()))));
    EXPECT_EQ(actor->notes, "((<");
    engine.Frames();
    EXPECT_EQ(actor->notes, "((<>))");
}

TEST_F(Sequencing, ARoutineThatEndsItselfRunsOnToItsNextWait) {
    RoutineHandle own;
    // Disabling the component leaves its routine running; stopping it or switching its object off
    // lets it reach the wait after "a" and no further. A throw skips the "a" and ends the outer
    // routine too.
    const std::pair<std::function<void()>, const char*> kCases[] = {
        {[&] { actor->SetEnabled(false); }, "(ab)"},
        {[&] { own.Stop(); }, "(a"},
        {[&] { actor->gameObject().SetActive(false); }, "(a"},
        {[] { throw Error("broken"); }, "("},
    };
    for (const auto& [deed, notes] : kCases) {
        actor->notes.clear();
        own = actor->StartRoutine(actor->Calling(actor->Doing(deed)));
        engine.Frames();
        // Even with its object active again, a routine ended by deactivation does not resume.
        actor->gameObject().SetActive(true);
        engine.Frames(3);
        EXPECT_EQ(actor->notes, notes);
        own.Stop();
    }
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("Actor (Actor): broken"));

    own = actor->StartRoutine(actor->Doing([&] { DestroyNow(actor->gameObject()); }));
    engine.Frames(3);
    EXPECT_FALSE(own);
}

TEST_F(Sequencing, ARoutineCanBeSteppedByHandWithItsErrorCaught) {
    Routine work = actor->Calling(actor->Doing([] { throw Error("broken"); }));
    // Waiting looks through the outer routine to the wait of the inner one. An error thrown inside
    // reaches the caller of Step and leaves nothing to run.
    EXPECT_TRUE(work.Step());
    EXPECT_EQ(work.Waiting().kind, Wait::Kind::Frame);
    EXPECT_THROW(work.Step(), Error);
    EXPECT_FALSE(work.Step());
}

TEST_F(Sequencing, HandlersMayChangeTheEventThatCallsThem) {
    Event<int> event;
    // Raise(0) notes L, removes First and raises again. The inner raise notes L, adds First at the
    // end and calls Second; then the outer one calls Second. First is heard in neither: it was
    // removed before its turn, and the new one waits for a later raise.
    event.Add(actor.Get(), [&](int depth) {
        actor->Note("L");
        event.Remove(actor.Get(), &Actor::First);
        if (depth == 0) event.Raise(1);
        if (depth == 1) event.Add(actor.Get(), &Actor::First);
    });
    event.Add(actor.Get(), &Actor::First);
    event.Add(actor.Get(), &Actor::Second);
    event.Raise(0);
    EXPECT_EQ(actor->notes, "LL22");
    EXPECT_EQ(event.Count(), 3);

    DestroyNow(actor);
    engine.Frames();
    event.Raise(0);
    EXPECT_EQ(event.Count(), 0);
}

TEST_F(Sequencing, TweensFollowTheirClockEaseAndLoops) {
    // Each row sets up a move of x from 0 to 10 in one second. The default ease is at 1 - 0.5 *
    // 0.5 = 0.75 of the way at half time, hence 7.5; 5.25 seconds of endless loops are a quarter
    // into the sixth, hence 2.5.
    const struct {
        std::function<void(Tween)> setUp;
        float scale, seconds, x;
        bool active;
    } kCases[] = {
        {[](Tween) {}, 1, 0.5f, 7.5f, true},
        {[](Tween t) { t.SetEase(Ease::Linear); }, 0.5f, 1, 5, true},
        {[](Tween t) { t.SetRealTime(); }, 0, 1, 10, false},
        {[](Tween t) { t.SetEase(Ease::Linear).SetDelay(1); }, 1, 1.25f, 2.5f, true},
        {[](Tween t) { t.SetLoops(2, LoopType::Yoyo); }, 1, 2, 0, false},
        {[](Tween t) { t.SetEase(Ease::Linear).SetLoops(Tween::kForever); }, 1, 5.25f, 2.5f, true},
        {[](Tween t) { t.Complete(); }, 1, 0, 10, false},
        {[](Tween t) { t.Kill(); }, 1, 1, 0, false},
    };
    for (const auto& row : kCases) {
        actor->transform().SetPosition({});
        Time::SetScale(row.scale);
        const Tween tween = TweenMove(actor->transform(), Axis::X, 10, 1);
        row.setUp(tween);
        engine.Run(row.seconds);
        EXPECT_NEAR(actor->transform().Position().x, row.x, 1e-3);
        EXPECT_EQ(tween.IsActive(), row.active);
        // Without this the endless row would go on moving the actor during the next.
        tween.Kill();
    }
}

TEST_F(Sequencing, ASequenceRunsItsStepsInOrderOnEveryLoop) {
    Transform& place = actor->transform();
    Tween::Sequence(*actor)
        .Append(TweenMove(place, Axis::X, 4, 1).SetEase(Ease::Linear))
        .Join(TweenScale(place, 2, 0.5f))
        .AppendInterval(1)
        .AppendCallback({actor.Get(), &Actor::First})
        .Append(TweenMove(place, Axis::X, 6, 1).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnComplete({actor.Get(), &Actor::Second});
    // The seconds add up to the moments 0.5, 1.5, 2.5, 3.5 and 6.5 in two loops of 3 seconds. The
    // 5 is halfway from 4 to 6, so the second move starts where the first ended; the 2 shows the
    // second loop starting again from 0.
    const std::tuple<float, float, const char*> kMoments[] = {
        {0.5f, 2, ""}, {1, 4, ""}, {1, 5, "1"}, {1, 2, "1"}, {3, 6, "112"}};
    for (const auto& [seconds, x, notes] : kMoments) {
        engine.Run(seconds);
        EXPECT_NEAR(place.Position().x, x, 1e-3);
        EXPECT_EQ(actor->notes, notes);
    }
    EXPECT_EQ(place.LocalScale(), Vec3(2));
}

TEST_F(Sequencing, TweensOfNoLengthCallBackAndThoseOfTheDeadDoNot) {
    int calls = 0;
    Time::SetScale(0);
    // The callbacks add 1 or 10, so the total tells which ran. A tween of no length ends even on a
    // stopped clock; the other runs on real time, so what silences it is the death of its object,
    // even when Complete is called later.
    TweenScale(actor->transform(), 2, 0).OnComplete([&] { calls += 1; });
    const Tween doomed = TweenScale(actor->transform(), 3, 1).SetRealTime().OnComplete([&] { calls += 10; });
    engine.Frames();
    Destroy(actor->gameObject());
    engine.Run(2);
    doomed.SetEase(Ease::InBack).Complete();
    EXPECT_EQ(calls, 1);
}

TEST_F(Sequencing, PausingAllReportsOnlyWhatWasPlaying) {
    const Tween playing = TweenScale(actor->transform(), 2, 1);
    // Already paused, so it must be missing from the list PauseAll returns.
    TweenMove(actor->transform(), kUp, 1).Pause();
    const auto paused = Tween::PauseAll();
    engine.Run(2);
    EXPECT_EQ(actor->transform().LocalScale(), Vec3(1));
    ASSERT_EQ(paused.size(), 1u);
    paused.front().Play();
    EXPECT_TRUE(playing.IsPlaying());
}

}  // namespace
}  // namespace dentwell
