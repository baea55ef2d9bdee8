/*
 * Feeds remote settings to the game from a data file or a local HTTP server and checks which
 * values end up in force. Files are changed in the data folder and picked up by restarting the
 * game, while the HTTP case waits for the answer. Damage is the usual probe.
 */
#include "services/online_game.h"
#include "services/remote_config/remote_config_service.h"
#include "support/loopback_server.h"

namespace dentwell {
namespace {

DamageFactorConfig Damage() {
    return RemoteConfigHelper::GetConfig<DamageFactorConfig>(RemoteConfigType::DamageFactor).value();
}

// The factor is 1 by default, so reading 3 proves that this value was taken.
const std::string kTripleDamage = R"({"DamageFactor": {"DamageFactor": 3, "NeedChange": true}})";

TEST(RemoteConfig, AValidValueSurvivesInvalidOnesAndAnOfflineRestart) {
    OnlineGame game("{}", {{"remote-config.json", kTripleDamage}});
    // Overwrites the file before restarting, so the 3 can't come from it and must have been kept
    // from an earlier run.
    const auto restartWith = [&](std::string_view file, const std::string& text) {
        Files::WriteAtomically(game.engine.DataFolder() / file, text);
        game.Restart();
        EXPECT_EQ(Damage().DamageFactor, 3) << text;
    };
    // A missing field, an extra one and four values of the wrong shape. All leave the whole file
    // valid JSON, which is why no error is expected after the loop.
    for (const std::string invalid :
         {R"({"DamageFactor": 9})", R"({"DamageFactor": 9, "NeedChange": true, "Extra": 1})", "{}", "[true]", "null",
          R"("{not json")"}) {
        restartWith("remote-config.json", R"({"DamageFactor": )" + invalid + "}");
    }
    EXPECT_TRUE(game.engine.TakeErrors().empty());
    // This and the offline start each report one failed fetch, the two errors expected below.
    restartWith("remote-config.json", "{cut off");
    restartWith("device.yaml", "reachable: false");
    EXPECT_THAT(game.engine.TakeErrors(),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("Failed to fetch"))));
}

TEST(RemoteConfig, AFieldOfTheWrongTypeKeepsItsDefault) {
    OnlineGame game("{}", {{"remote-config.json", R"({"DamageFactor": {"DamageFactor": "lots", "NeedChange": true},
        "DisableCustomLevels": {"LevelsToDisable": 5}, "WarWorldSize": {"WorldSizeType": 1}})"}});
    using RemoteConfigHelper::GetConfig;
    // One bad field doesn't reject the record: NeedChange is taken while DamageFactor stays at 1.
    EXPECT_TRUE(Damage().NeedChange);
    EXPECT_EQ(Damage().DamageFactor, 1);
    EXPECT_THAT(GetConfig<CustomLevelsDisableConfig>(RemoteConfigType::DisableCustomLevels)->LevelsToDisable,
                testing::ElementsAre("War_Dome"));
    EXPECT_EQ(GetConfig<WarWorldSizeConfig>(RemoteConfigType::WarWorldSize)->WorldSizeType, WarWorldType::Small);
}

TEST(RemoteConfig, ComesFromAnAddressWhenOneIsSet) {
    const LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{200, kTripleDamage}; });
    // Doubled braces are fmt's escape for single ones. The server is declared first and so
    // outlives the game that calls it.
    OnlineGame game(fmt::format("remoteConfig: {{url: '{}'}}", server.Url("/config")));
    EXPECT_TRUE(game.engine.RunUntil([] { return Damage().DamageFactor == 3; }, 10'000));
}

}  // namespace
}  // namespace dentwell
