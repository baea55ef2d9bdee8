/*
 * Checks what carries calls and data between parts of the game: events, a store of named values,
 * calls put off to a later frame or time, single-copy agents and the registry of services. The
 * tests queue or register something, advance the engine and compare what ran and what was logged.
 * Taking the errors is part of the check, since a throwing listener or a missing service is logged
 * and does not stop the caller.
 */
#include <thread>

#include "framework/events/buffer_manager.h"
#include "framework/events/coroutine_handler.h"
#include "framework/events/delayed_call_handler.h"
#include "framework/events/next_frame_call.h"
#include "framework/events/safe_event.h"
#include "framework/hosts/service_registry.h"
#include "platform/scene/scene_manager.h"
#include "player/catalogue/customization_data.h"
#include "player/catalogue/global_data.h"
#include "save/save_manager.h"
#include "services/remote_config/remote_config_service.h"
#include "small_game.h"

namespace dentwell::Zelq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(SafeEvent, DropsAListenerThatThrowsAndSkipsOneThatIsRemovedMeanwhile) {
    TestEngine engine;
    SafeEvent<> event;
    std::string heard;
    const Action removed = [&] { heard += "removed "; };
    const Action last = [&] { heard += "last "; };
    event.Add([&] { throw Error("broken"); });
    event.Add([&] {
        event.Remove(removed);
        event.Add(last);
    });
    event.Add(removed);
    event.Add(last);
    event.Add(last);

    // In the first call the thrower is dropped, the second listener takes out removed before its
    // turn, and last is heard once although it was added twice. The second call no longer meets
    // the thrower, so there is one error and not two.
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(heard, "last last ");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("SafeEvent Error - broken"));
}

TEST(SafeEvent, AListenerAddedDuringInvokeAndClearWaitsForTheNextCall) {
    TestEngine engine;
    SafeEvent<int> event;
    std::vector<int> heard;
    event.Add([&] { event.Add([&](int value) { heard.push_back(value); }); });
    // Call 1 runs the outer listener, which adds the inner one; clearing takes the outer alone.
    // Call 2 gives the inner one its 2 and clears it, so call 3 finds nobody.
    for (const int value : {1, 2, 3}) event.InvokeAndClear(value);
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST(BufferManager, GivesAValueOnlyAsTheTypeItWasStoredAsAndForgetsItWithTheRun) {
    {
        TestEngine engine;
        BufferManager::SetVar("laps", 3);
        BufferManager::SetVar("name", std::string("Pipit"));
        EXPECT_EQ(BufferManager::GetVar<int>("laps"), 3);
        EXPECT_EQ(BufferManager::GetVar<std::string>("name"), "Pipit");
        EXPECT_EQ(BufferManager::GetVar<float>("laps", -1.0f), -1.0f);  // stored as an int
        EXPECT_EQ(BufferManager::GetVar<int>("absent", 7), 7);
        BufferManager::SetVar("laps", 4);
        EXPECT_EQ(BufferManager::GetVar<int>("laps"), 4);
        BufferManager::RemoveVar("laps");
        BufferManager::RemoveVar("absent");
        EXPECT_EQ(BufferManager::GetVar<int>("laps"), 0);
    }
    // The block above ends the first engine before this one starts, so what is looked up here
    // would have to come from an earlier run.
    const TestEngine next;
    EXPECT_EQ(BufferManager::GetVar<std::string>("name", "none"), "none");
}

TEST(NextFrameCall, RunsEachActionInTheFrameAfterItWasQueuedWhateverTheOthersDo) {
    TestEngine engine;
    std::string ran;
    const Action once = [&] { ran += "once "; };
    // The inner action is queued while the first frame is being worked off, so it has to wait for
    // the second.
    NextFrameCall::Add([&] { NextFrameCall::Add([&] { ran += "later "; }); });
    NextFrameCall::Add([] { throw Error("broken"); });
    NextFrameCall::AddOneTimeCall(once);
    NextFrameCall::AddOneTimeCall(once);
    // Reported at the moment of the call, which is why its error comes before the one from the
    // action that throws.
    NextFrameCall::Add({});

    engine.Frames();
    EXPECT_EQ(ran, "once ");
    engine.Frames();
    EXPECT_EQ(ran, "once later ");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("empty Action"), "NextFrameCall Error - broken"));
}

TEST(NextFrameCall, AWorkerThreadMakesNoObjectsAndItsActionRunsOnTheMainThread) {
    TestEngine engine;
    std::thread::id ranOn;
    // Joining makes sure that the action is queued before the checks. No instance exists until the
    // main thread runs its next frame.
    std::thread([&] { NextFrameCall::Add([&] { ranOn = std::this_thread::get_id(); }); }).join();
    EXPECT_FALSE(NextFrameCall::Instance());
    engine.Frames();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(DelayedCalls, FollowTheirClockAndEndWithTheirScene) {
    SmallGame game;
    ASSERT_TRUE(game.Reaches("MainMenu"));
    std::string fired;
    int ticks = 0;
    // Time stands still for scaled calls during the first second, so only the real one fires. The
    // scene change then drops bound, while kept, passed true, runs once the scale is 1 again.
    Time::SetScale(0);
    DelayedCallHandler::DelayedCall([&] { fired += "real "; }, 0.1f);
    DelayedCallHandler::DelayedCallScaled([&] { fired += "bound "; }, 0.1f);
    DelayedCallHandler::DelayedCallScaled([&] { fired += "kept "; }, 0.1f, true);
    DelayedCallHandler::InvokeRepeating([&] { ++ticks; }, 0.3f, true);
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating([] {}, 0), Error);
    game.engine.Run(1);
    EXPECT_EQ(fired, "real ");

    SceneManager::LoadScene("Shop");
    Time::SetScale(1);
    game.engine.Run(1);
    EXPECT_EQ(fired, "real kept ");
    // Calls 0.3 s apart fall at 0.3, 0.6 and 0.9 s of one second; both seconds together would have
    // given six.
    EXPECT_EQ(ticks, 3);
}

TEST(Agents, ASecondCopyGoesAndTheContainerCannotBeDestroyed) {
    TestEngine engine;
    const Ref<CoroutineHandler> first = CoroutineHandler::CheckAgent();
    const Ref<CoroutineHandler> second = GameObject::Create("Copy")->AddComponent<CoroutineHandler>();
    CoroutineHandler::Destroy(ServiceContainer::gameObject());
    engine.Frames();
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(CoroutineHandler::Instance(), first);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("It is impossible to destroy a service container!"));
}

// A minimal service for the registry. The test tells two of them apart by address, so the content
// does not matter.
struct Weather : IService {
    int degrees = 0;
};

TEST(ServiceRegistry, KeepsTheNewestServiceOfATypeEvenThroughASecondBoot) {
    SmallGame game;
    const auto registry = Services::ServiceContainer::Instance();
    EXPECT_FALSE(registry->Get<Weather>());
    EXPECT_THAT(game.engine.TakeErrors(), ElementsAre("Service of type Weather not found."));

    registry->Register(std::make_shared<Weather>());
    const auto newer = std::make_shared<Weather>();
    registry->Register(newer);
    ASSERT_TRUE(game.Reaches("MainMenu"));
    // Loading InitScene again boots the game a second time. There must still be one container, and
    // it must hold the newer service.
    SceneManager::LoadScene("InitScene");
    game.engine.Frames(2);
    EXPECT_EQ(FindObjectsOfType<Services::ServiceContainer>().size(), 1u);
    EXPECT_EQ(Services::ServiceContainer::Instance()->Get<Weather>(), newer.get());
}

TEST(GameBootstrap, RegistersTheSaveFirstAndHandsOnTheBootScenesData) {
    {
        SmallGame bare;
        EXPECT_FALSE(Services::ServiceContainer::Instance()->Get<IGlobalDataService>());
        EXPECT_THAT(bare.engine.TakeErrors(), ElementsAre("Service of type IGlobalDataService not found."));
    }
    TestEngine engine({.firstScene = "InitScene"});
    engine.Frames();
    const auto registry = Services::ServiceContainer::Instance();
    ASSERT_TRUE(registry);
    EXPECT_EQ(registry->Get<SaveManager>(), SaveManager::instance());
    EXPECT_TRUE(registry->Get<IRemoteConfigService>());
    const auto data = registry->Get<IGlobalDataService>();
    ASSERT_TRUE(data);
    const Asset<TrailsCustomizationData> trails = data->GetData<TrailsCustomizationData>();
    EXPECT_EQ(trails, Resources::Load<TrailsCustomizationData>("catalogue/trails"));
    EXPECT_FALSE(trails->Trails.empty());
    // A lookup that finds nothing logs an error, so an empty list also confirms the ones above.
    EXPECT_THAT(engine.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace dentwell::Zelq
