/*
 * Runs the analytics, attribution and address-reporting services inside a test engine and checks
 * the events and errors they leave behind. Most tests build an OnlineGame, which is already in the
 * menu when they take over, cause events by logging, changing scenes or letting time pass, and
 * then read them back by name. The last test uses a bare TestEngine and a loopback server, whose
 * recorded requests serve as evidence.
 */
#include "platform/device/application.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_sender.h"
#include "services/attribution/attribution_provider.h"
#include "services/online_game.h"
#include "support/loopback_server.h"

namespace dentwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the order of the events, so an ElementsAre on the result checks sequence as well as
// content.
std::vector<std::string> Column(const std::vector<Node>& events, std::string_view parameter) {
    std::vector<std::string> column;
    column.reserve(events.size());
    for (const Node& event : events) column.push_back(event[parameter].AsString());
    return column;
}

TEST(Analytics, FieldsReachTheServiceTypedTrimmedAndCut) {
    OnlineGame game;
    // The letter takes two bytes in UTF-8, so 200 bytes make 100 letters. The expected text is
    // exactly these: the leading spaces are trimmed and "more" is cut off, which shows the limit
    // counts characters, not bytes.
    std::string hundred;
    while (hundred.size() < 200) hundred += "ж";
    AnalyticsManager::Log("typed", {{"real", 2.5f}, {"flag", true}, {"absent", {}}, {"text", "  " + hundred + "more"}});
    // Empty pieces give no field, "b: 1.5 :x" loses its third part, and a piece without a colon
    // becomes "message". "1.2.3" and "-4" stay text while 12 and 1.5 become numbers.
    AnalyticsManager::LogEvent("typed", "a:12;;:;b: 1.5 :x;c:1.2.3;alone;d:-4");
    const std::vector<Node> events = game.engine.Events("typed");
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].ToJson(), R"({"real":2.5,"flag":"True","absent":0,"text":")" + hundred + "\"}");
    EXPECT_EQ(events[1].ToJson(), R"({"a":12,"b":1.5,"c":"1.2.3","message":"alone","d":"-4"})");
}

TEST(Analytics, DropsLongNamesAndHugeIntegers) {
    OnlineGame game;
    // Both sides of the limit: 40 letters pass, 41 are refused with an error.
    for (const std::size_t length : {40, 41}) AnalyticsManager::Log(std::string(length, 'n'));
    // 1 << 31 is 2147483648, one more than a signed 32-bit integer can hold.
    AnalyticsManager::Log("huge", "count", std::int64_t{1} << 31);
    EXPECT_EQ(game.engine.Events(std::string(40, 'n')).size(), 1);
    EXPECT_TRUE(game.engine.Events("huge").empty());
    EXPECT_THAT(game.engine.TakeErrors(), ElementsAre(HasSubstr("1..40 characters"), HasSubstr("32 bits")));
}

TEST(Analytics, ReportsScreensPlayTimeAndTheSceneOfAnEvent) {
    OnlineGame game;
    AnalyticsManager::game_mode() = 2;
    Zelq::SceneLoaderBase::SwitchViaEmpty("Train");
    game.Reach("Train");
    AnalyticsSender::instance()->Send("Custom", "hello", true);
    // 1900 frames of 0.1 seconds make 190 seconds, enough for the marks at 60 and 180. They arrive
    // at a time scale of zero, so play time must not be counted in scaled time.
    Time::SetScale(0);
    game.engine.Frames(1900, 0.1f);
    EXPECT_THAT(Column(game.engine.Events("screen_view"), "screen_name"), ElementsAre("MainMenu", "Train_2"));
    EXPECT_THAT(Column(game.engine.Events("Custom"), "message"),
                ElementsAre("Train_hello", "InGameTimeInSeconds_60", "InGameTimeInSeconds_180"));
    DestroyNow(AnalyticsSender::instance());
    game.engine.Frames(1300, 0.1f);
}

TEST(Analytics, TheRemoteSamplingFactorLeavesARunOut) {
    // The key's first letter is a Cyrillic one; typed in Latin it would be a different key.
    OnlineGame game("{}", {{"remote-config.json", R"({"СuttingScreenViewEvent": 1000000})"}});
    game.GoTo("Train");
    EXPECT_TRUE(game.engine.Events("screen_view").empty());
}

TEST(Analytics, TheJournalKeepsItsNewestLinesUnderTheCap) {
    // The cap is 2 * 1024 = 2048 bytes. The last event must survive it, so room has to come from
    // the oldest lines.
    OnlineGame game("analytics: {maxKilobytes: 2}");
    for (int i = 0; i < 200; ++i) AnalyticsManager::Log("count", "i", i);
    game.engine.Journal();
    EXPECT_LE(std::filesystem::file_size(game.engine.DataFolder() / "events.jsonl"), 2048);
    EXPECT_EQ(game.engine.Events("count").back()["i"], Node(199));
}

TEST(Attribution, ReportsItsStagesAndAsksForTheRecordUntilOneHasCome) {
    OnlineGame game("attribution: {emptyAnswers: 1, record: {ad_network: billboards, advertising_id: secret}}");
    game.engine.Run(6);
    EXPECT_FALSE(AttributionProvider::IsOrganicUser());
    game.Restart();
    // The first six stages belong to the first run, where the one empty answer shows as
    // "attempt_fail" before "received". The restart adds only three, because the record is already
    // there.
    EXPECT_THAT(Column(game.engine.Events("Attribution_sdk_init"), "stage_status"),
                ElementsAre("start", "connected", "success", "start", "attempt_fail", "received", "start", "connected",
                            "success"));
    EXPECT_THAT(game.engine.Events("InstallAttributionInfo"), ElementsAre(Node::Map({{"ad_network", "billboards"}})));
    EXPECT_EQ(game.engine.Events("NotOrganicUser").size(), 1);
    EXPECT_EQ(game.engine.Events("InstallerName").size(), 1);
    EXPECT_FALSE(game.engine.Logged("secret"));
    // Two boots and one pause with its resume account for the three "connect" events below.
    for (const bool paused : {true, false}) Application::SetPaused(paused);
    EXPECT_EQ(game.engine.Events("connect").size(), 3);
}

TEST(IpSessionTest, ReportsTheEchoedAddressEncodedAndKeepsItWhenTheEchoFails) {
    const LoopbackServer server([echoes = 0](const std::string& path) mutable -> LoopbackServer::Reply {
        // Only the first echo succeeds. The && leaves the counter alone for other paths, so
        // reports don't use up that success.
        return {path == "/echo" && echoes++ > 0 ? 500 : 200, "1.2.3.4&x=y\n"};
    });
    TestEngine engine({}, {{"device.yaml",
                            fmt::format("ipTest: {{endpoint: '{}', echo: '{}'}}", server.Url(), server.Url("/echo"))}});
    engine.AllowErrors("500");
    TestEngine::Spawn("Analytics_IpSessionTest: {}");
    engine.Run(14);
    EXPECT_TRUE(server.Requests().empty());
    ASSERT_TRUE(engine.RunUntil([&] { return server.Requests().size() >= 4; }, 100'000));
    // Requests alternate between echo and report, so 1 and 3 are the reports. The second follows a
    // failed echo and must still carry the first address.
    for (const int report : {1, 3}) {
        EXPECT_THAT(server.Requests()[report],
                    testing::ContainsRegex("/appstest\\?&userId=&sessionHash=[0-9a-f]{32}&ip=1.2.3.4%26x%3Dy%0A "));
    }
    EXPECT_TRUE(engine.Logged("ERROR : 500"));
}

}  // namespace
}  // namespace dentwell
