// Files, preferences, the network and the device.
#include <thread>

#include "platform/core/text.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/net/web_request.h"
#include "platform/storage/digest.h"
#include "platform/storage/preferences.h"
#include "platform/storage/xml.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

using testing::HasSubstr;

// Values live in memory until something writes them out, and the test tells the two ways apart:
// first a finished frame, then a quit with no frame before it.
TEST(Preferences, AreWrittenAtTheEndOfTheFrameAndOnQuit) {
    TestEngine engine;
    Preferences::SetInt("levels", 3);
    EXPECT_FALSE(Files::Read(engine.DataFolder() / "preferences.json"));
    engine.Frames();
    // The wait comes before the read, so the check does not depend on how far the write has got
    // when Frames() returns.
    Preferences::FinishWriting();
    EXPECT_THAT(*Files::Read(engine.DataFolder() / "preferences.json"), HasSubstr("\"levels\": 3"));

    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "Ёж");
    // No frame has passed since the last two sets, so these values can reach the new run only
    // through the write on quit.
    engine.Restart();
    // Exact equality is meant: 0.1f must come back as the very same float, not merely a near one.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Ёж");
    // The key exists but holds a string, so the integer getter gives back the caller's fallback.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
}

TEST(Preferences, WhatAFailedWriteHeldIsTriedOnceMoreOnQuit) {
    TestEngine engine;
    engine.AllowErrors("preferences: cannot write");
    const std::filesystem::path blocker = engine.DataFolder() / "preferences.json.tmp";
    std::filesystem::create_directory(blocker);  // where the new file must be written first
    Preferences::SetInt("levels", 4);
    engine.Frames();
    Preferences::FinishWriting();
    EXPECT_FALSE(Files::Read(engine.DataFolder() / "preferences.json"));

    // Nothing is set again after the blocker goes, so the 4 read below must come from the value
    // that the failed write still held.
    std::filesystem::remove(blocker);
    engine.Restart();
    EXPECT_EQ(Preferences::GetInt("levels"), 4);
}

TEST(Preferences, ADamagedFileIsSetAsideBesideEarlierOnes) {
    // One text breaks off in the middle, the other is valid JSON but an array instead of an
    // object; both count as damage.
    for (const char* damaged : {"{\"levels\": ", "[1]"}) {
        TestEngine engine({}, {{"preferences.json", damaged}, {"preferences.json.damaged", "older"}});
        EXPECT_FALSE(Preferences::HasKey("levels"));
        EXPECT_TRUE(engine.Logged("damaged"));
        EXPECT_EQ(Files::Read(engine.DataFolder() / "preferences.json.damaged"), "older");
        // The name ending in .damaged is taken, so this copy gets the suffix -2 and the older one
        // keeps its bytes.
        EXPECT_EQ(Files::Read(engine.DataFolder() / "preferences.json.damaged-2"), damaged);
    }
}

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const Files::TemporaryFolder folder;
    // The folder "new" does not exist yet, so the first write has to create it as well.
    const auto file = folder.Path() / "new/save";
    Files::WriteAtomically(file, "good");
    // On Linux /dev/full opens normally but refuses every byte as if the disk were full. The write
    // thus fails in the temporary file, before anything replaces the good one.
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    EXPECT_THROW(Files::WriteAtomically(file, "lost"), Error);
    EXPECT_EQ(Files::Read(file), "good");
}

TEST(Files, AWriterOnItsOwnThreadLeavesTheLastBytesInOrderAndTellsHowEachWriteWent) {
    const Files::TemporaryFolder folder;
    const auto file = folder.Path() / "save";
    std::vector<std::optional<std::string>> outcomes;
    {
        Files::Writer writer(file);
        // Writes may come faster than the thread can store them. A waiting text may be dropped for
        // a newer one, but the last, "199", must reach the file.
        for (int round = 0; round < 200; ++round) writer.Write(std::to_string(round));
        writer.Finish();
        EXPECT_EQ(Files::Read(file), "199");
        outcomes = writer.TakeOutcomes();
        // Taking the outcomes also empties the list, so a second call finds nothing and the
        // failure below stands alone.
        EXPECT_TRUE(writer.TakeOutcomes().empty());
        std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
        writer.Write("lost");
        writer.Finish();
        EXPECT_EQ(Files::Read(file), "199");
        const std::vector<std::optional<std::string>> failed = writer.TakeOutcomes();
        ASSERT_EQ(failed.size(), 1);
        // An outcome holds the error text, or nothing when the write went well. Falling back to ""
        // makes an unexpected success fail this check instead of reading an empty optional.
        EXPECT_THAT(failed[0].value_or(""), testing::HasSubstr("cannot write"));
        std::filesystem::remove(file.string() + ".tmp");
        writer.Write("kept on going");  // and written before the writer goes
    }
    EXPECT_EQ(Files::Read(file), "kept on going");
    EXPECT_GE(outcomes.size(), 1);
    EXPECT_LE(outcomes.size(), 200) << "one a write at most, those that waited for a newer dropped";
    EXPECT_TRUE(std::ranges::all_of(outcomes, [](const auto& outcome) { return !outcome; }));
}

TEST(Files, AnAppenderOnItsOwnThreadKeepsEveryLineInOrderAndTheNewestUnderItsCap) {
    const Files::TemporaryFolder folder;
    const auto file = folder.Path() / "new/journal";
    {
        Files::Appender appender(file, 1000);
        // Each line takes four bytes, so 400 of them make 1600 against a cap of 1000, and the
        // oldest have to go.
        for (int round = 0; round < 400; ++round) appender.Append(fmt::format("{:03}\n", round));
        appender.Finish();
        const std::string lines = Files::Read(file).value_or("");
        EXPECT_LE(lines.size(), 1000);
        EXPECT_TRUE(lines.ends_with("399\n"));
        const std::vector<std::string_view> kept = Split(lines, '\n');
        // The text ends in a newline, so the last piece of the split is empty and the loop stops
        // before it. The first piece is compared too, which catches a cut inside a line: "23"
        // followed by "124" would fail.
        for (std::size_t i = 1; i + 1 < kept.size(); ++i) {
            EXPECT_EQ(std::stoi(std::string(kept[i])), std::stoi(std::string(kept[i - 1])) + 1) << i;
        }
        EXPECT_TRUE(appender.TakeFailures().empty());
        appender.Append("last\n");  // and written before the appender goes
    }
    EXPECT_TRUE(Files::Read(file).value_or("").ends_with("399\nlast\n"));

    Files::Appender blocked(file / "inside", 1000);  // under a file, not a folder
    blocked.Append("lost\n");
    blocked.Finish();
    EXPECT_EQ(blocked.TakeFailures().size(), 1);
}

TEST(Formats, XmlDigestsAndIdentifiers) {
    // The attribute needs escaping to survive the round trip, and the child's text needs its UTF-8
    // bytes kept.
    const XmlElement written{"a", "", {{"k", "<&>"}}, {{"b", "текст"}}};
    const XmlElement read = XmlElement::Parse(written.ToDocument());
    EXPECT_EQ(read.attributes, written.attributes);
    EXPECT_EQ(read.Child("b")->text, "текст");
    EXPECT_THROW(XmlElement::Parse("<a><b></a>"), Error);
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The fixed 4 marks a random GUID, and the digit from 8 to b marks the standard variant.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
    EXPECT_EQ(PercentEncode("a b&c/é"), "a%20b%26c%2F%C3%A9");
}

TEST(WebRequest, OnlyAGoodAnswerSucceeds) {
    const LoopbackServer server([](const std::string& path) {
        // The path picks the status: "/404" is answered with 404 and the same body as any other.
        return LoopbackServer::Reply{std::stoi(path.substr(1)), "body"};
    });
    const std::pair<std::string, bool> kCases[] = {{server.Url("/200"), true},
                                                   {server.Url("/404"), false},
                                                   {server.Url("/0"), false},
                                                   {"file:///etc/passwd", false}};
    // The last address names a local file and never reaches the server; it must fail even where
    // that file can be read.
    for (const auto& [url, succeeds] : kCases) {
        WebRequest request(url, {{"X-Game", "yes"}});
        while (!request.Poll()) std::this_thread::yield();
        EXPECT_EQ(request.Succeeded(), succeeds) << url;
        EXPECT_EQ(request.ErrorText().empty(), succeeds);
        EXPECT_TRUE(!succeeds || request.Body() == "body");
    }
    EXPECT_THAT(server.Requests().at(0), HasSubstr("X-Game: yes"));
}

TEST(Device, ItsFileOverridesTheMachineAndIsReadStrictly) {
    {
        TestEngine engine({}, {{"device.yaml", "memoryMb: 512\nlanguage: ru"}});
        EXPECT_EQ(Device().memoryMb, 512);
        EXPECT_EQ(Device().language, "ru");
        // The file says nothing of this field, so it keeps the value it has without an override.
        EXPECT_TRUE(Device().mobile);
    }
    // The second key is misspelt on purpose: an unknown field must stop the start and be reported
    // with its file and line.
    const auto boot = [] { TestEngine engine({}, {{"device.yaml", "mobile: true\nmemroy: 1"}}); };
    EXPECT_THAT(boot, testing::ThrowsMessage<ContentError>(HasSubstr("device.yaml:2: unknown field 'memroy'")));
}

TEST(Device, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    TestEngine engine;
    const auto opener = engine.DataFolder() / "opener", opened = engine.DataFolder() / "opener.opened";
    // The script ends each argument with a bar, so a link split at its space would show two. It
    // writes under another name and then renames, so the loop below never reads half a result.
    Files::WriteAtomically(opener, "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.new\" && mv \"$0.new\" \"$0.opened\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Device().opener = opener;
    // This looks like an option, not a link, and must not reach the opener; the result below has
    // room for one argument only.
    Application::OpenUrl("--version");
    Application::OpenUrl("https://example.org/a b;$(c)");
    // The opener runs as a process of its own, so the test looks again every 5 ms, up to 2000
    // times, which is at least ten seconds.
    for (int i = 0; i < 2000 && !Files::Read(opened); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(Files::Read(opened), "https://example.org/a b;$(c)|");
}

}  // namespace
}  // namespace dentwell
