/*
 * Checks how the game picks a language, finds its texts and shows them, be it from bundled tables,
 * from a downloaded and cached one or from a fallback. Most tests start a small game with chosen
 * settings, device language or stored preferences, and in the download tests a loopback server
 * answers in place of a web server. They then ask for strings by key or look for text on the
 * screen, and count requests where the cache matters. The last ones cover the button and the panel
 * for choosing a language.
 */
#include "framework/localization/bundled_texts.h"
#include "framework/localization/language_text_key.h"
#include "framework/localization/languages.h"
#include "framework/localization/loadable_lang_text.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/sliding_panel.h"
#include "framework/scenes/scene_loader_base.h"
#include "platform/content/content_files.h"
#include "platform/content/validation.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/sprite.h"
#include "small_game.h"
#include "support/loopback_server.h"
#include "support/ui_driver.h"

namespace dentwell::Zelq {
namespace {

using enum Language;
using LocalizationManager::GetString;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The text differs from the bundled Пауза, so a test can tell which table a label came from. The
// extra field must do no harm.
const std::string kServedTable = R"({"data": [{"key": "pause.title", "text": "С сервера"}], "other": 1})";
const std::map<std::string, std::string> kRussianDevice{{"device.yaml", "language: ru_RU"}};

// Settings under which the languages in local are at hand and others come from the server. The
// game appends the language and an ending to the prefix, as in Textrussian.json.
std::string Served(const LoopbackServer& server, std::string_view local = "English") {
    return fmt::format(
        "locale_text_format: JsonSingleRoot, localized_local_storage: [{}], localized_text_path: {{prefix: '{}'}}",
        local, server.Url("/v1/LanguageText/Text"));
}

void SpawnTitleAndPicker() {
    TestEngine::Spawn(R"(
template: ui/kit/canvas
children:
  - {name: Title, template: ui/kit/label, with: {key: pause.title}}
  - {template: service/language_picker})");
}

TEST(BundledTexts, EveryTextHasBothLanguagesWithTheSameBlanks) {
    TestEngine engine;
    const LocalizationText& russian = *BundledTexts::Find(Russian);
    for (const auto& [key, english] : BundledTexts::Find(English)->data) {
        for (const char* blank : {"{0}", "{1}", "{2}", "{3}"}) {
            // The check is whether a blank occurs in both texts or in neither, not how often. A
            // key without a Russian text makes at() throw, which fails the test as well.
            EXPECT_EQ(english.find(blank) == std::string::npos, russian.data.at(key).find(blank) == std::string::npos)
                << key;
        }
    }
}

TEST(BundledTexts, AMissingTextFailsTheContentCheckButOnlyShowsItsKeyInTheGame) {
    TestEngine engine({.firstScene = "InitScene"});
    // A card whose title has no text: the menu still comes up, and the card says its key.
    const std::string location = *Content::ReadFile("menu/home/location.yaml");
    std::string broken = location;
    // The 13 characters are those of menu.$(scene). The changed content has to be provided before
    // the menu is loaded, or the cards would be built from the old one.
    broken.replace(broken.find("menu.$(scene)"), 13, "menu.$(scene).gone");
    Content::Provide("menu/home/location", broken);
    engine.AllowErrors("there is no text 'menu.");
    ASSERT_TRUE(engine.RunUntil([] { return SceneLoaderBase::GetCurrentSceneName() == "MainMenu"; }));
    EXPECT_TRUE(engine.RunUntil([] { return ShowsText("menu.ShortSandBox.gone"); }, 5));
    EXPECT_TRUE(engine.Logged("there is no text 'menu.ShortSandBox.gone' in content/texts"));

    EXPECT_THAT(Content::FindFaults(), Contains(HasSubstr("there is no text 'menu.ShortSandBox.gone'")));
}

TEST(Localization, DetectsTheLanguageFromTheStoredChoiceAndTheDevice) {
    // A stored 0 stands for no choice, and then the device decides: uk leads to Russian and ca to
    // Spanish. For de, which is not offered, the result is English, or Russian where the list is
    // Russian, Spanish. A stored 10 picks English even on a Russian device.
    const struct {
        const char* available;
        const char* device;
        int stored;
        Language expected;
    } cases[] = {
        {"English, Russian", "uk_UA", 0, Russian}, {"English, Russian", "de", 0, English},
        {"Russian, Spanish", "de", 0, Russian},    {"English, Spanish", "ca", 0, Spanish},
        {"English, Russian", "ru", 10, English},   {"English, Russian", "ru", 34, Russian},
    };
    for (const auto& row : cases) {
        SmallGame game(fmt::format("available_languages: [{}]", row.available),
                       {{"device.yaml", fmt::format("language: {}", row.device)},
                        {"preferences.json", fmt::format(R"({{"CurrentLanguage": {}}})", row.stored)}});
        EXPECT_EQ(Languages::GetLanguage(), row.expected) << row.available << " on " << row.device;
    }
}

TEST(Localization, ChoosingRussianRelabelsAtOnceAndSurvivesARestart) {
    SmallGame game({}, {{"device.yaml", "language: en"}});
    ASSERT_TRUE(game.Reaches("MainMenu"));
    SpawnTitleAndPicker();
    EXPECT_TRUE(ShowsText("Paused"));
    Tap(game.engine, "Russian");
    EXPECT_TRUE(ShowsText("Пауза"));

    // A language that is not offered is refused with an error and leaves the choice alone, so
    // Russian is still in use after the restart although the device says en.
    Languages::SetLanguage(German);
    EXPECT_THAT(game.engine.TakeErrors(), ElementsAre(HasSubstr("not available for project German")));
    game.engine.Restart();
    ASSERT_TRUE(game.Reaches("MainMenu"));
    EXPECT_EQ(GetString("pause.title"), "Пауза");
    EXPECT_EQ(Languages::GetNextLanguage(), English);
}

TEST(Localization, AnswersSafelyTooEarlyAndForUnknownKeys) {
    SmallGame game;
    EXPECT_EQ(GetString("pause.title", "early"), "early");
    ASSERT_TRUE(game.Reaches("MainMenu"));
    EXPECT_EQ(GetString("unknown"), "####");
    EXPECT_EQ(GetString("unknown", ""), "####");
    EXPECT_THAT(game.engine.TakeErrors(),
                ElementsAre(HasSubstr("[pause.title] early"), HasSubstr("'unknown'  does not exist .")));

    // The first value looks like a blank itself and must stay as it is, not be filled with 8.
    // Blanks without a value, unknown names and a lone brace are left in the text.
    const std::string values[] = {"{1}", "8"};
    EXPECT_EQ(LocalizationManager::FillIn("{0} of {1} {2} {x} {", values), "{1} of 8 {2} {x} {");
}

TEST(TextDownload, IsCachedAndADamagedCacheIsFetchedAgain) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{200, kServedTable}; });
    SmallGame game(Served(server), kRussianDevice);
    // Requests expected so far. The first pass downloads, the second reads the cache, and the
    // third finds the cached file cut down to a single brace and has to download again.
    for (const std::size_t requests : {1, 1, 2}) {
        if (requests == 2) Files::WriteAtomically(Files::CacheFolder() / "CachedText/Textrussian1.0.0.t", "{");
        game.engine.Restart();
        ASSERT_TRUE(game.Reaches("MainMenu"));
        EXPECT_EQ(GetString("pause.title"), "С сервера");
        EXPECT_EQ(server.Requests().size(), requests);
    }
    EXPECT_THAT(server.Requests().front(), HasSubstr("GET /v1/LanguageText/Textrussian.json"));
}

TEST(TextDownload, AServerThatFailsOrSendsRubbishEndsInEnglish) {
    // The status counts before the body: the 500 carries a good table and is still refused. The
    // other bodies are empty, not JSON or without usable entries. A refused answer must not be
    // cached either, or the next run would meet it again.
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{500, kServedTable},
                                               {0, ""},
                                               {200, ""},
                                               {200, "<html>"},
                                               {200, "{}"},
                                               {200, R"({"data": [1]})"}}) {
        LoopbackServer server([reply](const std::string&) { return reply; });
        SmallGame game(Served(server), kRussianDevice);
        ASSERT_TRUE(game.Reaches("MainMenu")) << reply.body;
        EXPECT_EQ(GetString("pause.title"), "Paused") << reply.body;
        EXPECT_TRUE(std::filesystem::is_empty(Files::CacheFolder() / "CachedText")) << reply.body;
    }
}

TEST(TextDownload, WithNoTableAtAllTheMenuStillComesUpWithItsLabels) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{404}; });
    // The empty list leaves no language at hand and the server answers 404, so the label's Пауза
    // cannot come from a download. The menu is reached after two requests, without further tries.
    SmallGame game(Served(server, ""), kRussianDevice);
    ASSERT_TRUE(game.Reaches("MainMenu"));
    SpawnTitleAndPicker();
    EXPECT_TRUE(ShowsText("Пауза"));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(TextDownload, ALateTableRelabelsUnlessThePlayerHasChosenAgain) {
    for (const bool choosesAgain : {false, true}) {
        LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{200, kServedTable}; });
        SmallGame game(Served(server), {{"device.yaml", "language: en"}});
        ASSERT_TRUE(game.Reaches("MainMenu"));
        SpawnTitleAndPicker();
        Languages::SetLanguage(Russian);
        // Fetched before the language may change again, so that the wait below follows the Russian
        // download to its end and the late table has its chance to overwrite English labels.
        const auto download = SceneLoaderBase::FindLoadable<LoadableLangText>();
        if (choosesAgain) Languages::SetLanguage(English);
        ASSERT_TRUE(game.engine.RunUntil([&] { return download->isDone(); }, 3000));
        EXPECT_TRUE(ShowsText(choosesAgain ? "Paused" : "С сервера"));
    }
}

TEST(LocalizationText, ReadsXmlAndCsvAndRefusesWhatIsNoTable) {
    TestEngine engine;
    using enum TextFormat;
    // Obsolete is read as CSV: a row with no key is skipped, spaces around a key are cut, quotes
    // protect a comma, a backslash is dropped, 007 becomes 7 and a row with no text gives an empty
    // one. A header alone, or no column for the language asked for, is refused. Of two equal keys
    // the first wins.
    const struct {
        TextFormat format;
        const char* content;
        const char* expected;  // the text of the key "a"; null for a failure
    } cases[] = {
        {XmlSingleRoot,
         "<LocalizationText><data><LocalTextData><key>a</key><text>x &amp; "
         "y</text></LocalTextData></data></LocalizationText>",
         "x & y"},
        {XmlSeveralRoot, "<html><data/></html>", nullptr},
        {JsonSeveralRoot, R"({"data": [{"key": "a", "text": "first"}, {"key": "a", "text": "second"}]})", "first"},
        {Obsolete, "Keys,English\r\n,skipped\r\n a ,\"one, \\two\"\r\n", "one, two"},
        {Obsolete, "Keys,English\na,007", "7"},
        {Obsolete, "Keys,English\nb,full\na", ""},
        {Obsolete, "Keys,English", nullptr},
        {Obsolete, "Keys,Russian\na,x", nullptr},
    };
    for (const auto& [format, content, expected] : cases) {
        const auto table = LocalizationText::TryParse(content, format, "English");
        // Has to end the test on a mismatch, as expected may be null and is compared with a string
        // below.
        ASSERT_EQ(table.has_value(), expected != nullptr) << content;
        if (table) {
            EXPECT_EQ(table->Get("a", "absent"), expected) << content;
        }
    }
}

TEST(LangButton, ShowsTheFlagAndTheNameOfTheLanguageInUseAndHidesWithNothingToChoose) {
    for (const char* available : {"English, Russian", "English"}) {
        SmallGame game(fmt::format("available_languages: [{}]", available), {{"device.yaml", "language: en"}});
        ASSERT_TRUE(game.Reaches("MainMenu"));
        TestEngine::Spawn(R"(
template: ui/kit/canvas
children:
  - name: Entry
    children:
      - name: Flag
        Image: {}
        LangButton:
          lang_array: [service/flags/English.svg, service/flags/Russian.svg, service/loading_car.svg]
          parentSettings: ..
          language_text: ../Name
      - {name: Name, Text: {}})");
        const auto flag = [] { return TestEngine::Find<Image>("Flag")->GetSprite()->Name(); };
        EXPECT_THAT(game.engine.TakeErrors(),
                    ElementsAre(HasSubstr("Icon Key should be language name, but is: loading_car")));
        // With one language there is nothing to choose, and the object that parentSettings points
        // to, here Entry, can no longer be found.
        if (std::string_view(available) == "English") {
            EXPECT_FALSE(FindObject("Entry"));
            continue;
        }
        EXPECT_THAT(flag(), HasSubstr("English"));
        EXPECT_TRUE(ShowsText("Language: English"));
        Languages::SetLanguage(Russian);
        EXPECT_THAT(flag(), HasSubstr("Russian"));
        EXPECT_TRUE(ShowsText("Язык: Русский"));
    }
}

TEST(SlidingPanel, SlidesOutScrolledToTheCurrentLanguage) {
    SmallGame game("available_languages: [German, English, Russian]", {{"device.yaml", "language: en"}});
    ASSERT_TRUE(game.Reaches("MainMenu"));
    TestEngine::Spawn(R"(
template: ui/kit/canvas
children:
  - name: Menu
    Rect: {size: 100}
    SlidingPanel: {slide_direction: [0, -1]}
    ScrollRect: {content: List, horizontal: false}
    children:
      - name: List
        Rect: {size: [100, 300]}
        children: [{each: {lang: [French, German, English, Russian]}, name: $lang, Toggle: {}, LangToggle: {lang: $lang}}])");
    game.engine.Frames();
    TestEngine::Find<SlidingPanel>("Menu")->ShowMenu();
    game.engine.Run(0.6f);
    // The panel moves by its own height of 100 along the slide direction, which is down.
    EXPECT_EQ(FindObject("Menu")->transform().LocalPosition(), Vec3(0, -100, 0));
    // French is not offered, so three toggles remain. English is the middle one of German, English
    // and Russian, halfway between 1 at the top and 0 at the bottom; with French counted it would
    // be 1/3.
    EXPECT_NEAR(TestEngine::Find<ScrollRect>("Menu")->VerticalNormalizedPosition(), 0.5f, 0.01f);
    EXPECT_FALSE(FindObject("French"));
}

}  // namespace
}  // namespace dentwell::Zelq
