/*
 * Turns short score texts into notes, checks that faulty scores name the place of the fault, and
 * measures the clip of each recipe found in the resources. The score tests share LoadScore, which
 * puts the given sections and form into one fixed score and loads it under the given name.
 */
#include "platform/sound/recipes.h"

#include "platform/content/content_files.h"
#include "platform/sound/audio_clip.h"
#include "platform/sound/sound_file.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

Asset<ScoreRecipe> LoadScore(const std::string& name, std::string_view sections, std::string_view form) {
    // Doubled braces come out of fmt as single ones, so just the sections and the form are filled
    // in.
    Content::Provide(name, fmt::format("Score: {{tempo: 120, sections: {{{}}}, form: [{}], instruments: "
                                       "{{lead: {{step: 4, gate: 1}}, kit: {{drums: true, step: 8}}}}}}",
                                       sections, form));
    return Resources::Load<ScoreRecipe>(name);
}

TEST(SoundRecipes, AScorePlaysOutItsForm) {
    const TestEngine engine;
    // A lead word lasts 1 beat and a kit word 2. The '-' holds C4 for a second beat, '+' sounds
    // two keys together, '%' repeats the bar, and '!' and '?' give velocities 120 and 58 instead
    // of 96. The form is 4 beats of beat, then 8 of tune with beat played twice under it: 12 in
    // all.
    const auto score = LoadScore("song", "beat: {kit: 'k! .'}, tune: {lead: 'C4 - Eb4+F#4? . | %'}", "beat, beat+tune");
    std::vector<std::string> notes;
    for (const auto& note : score->notes)
        notes.push_back(
            fmt::format("{} v{} at {} for {}", note.key, note.velocity, note.start, RoundToInt(note.length)));
    EXPECT_EQ(score->beats, 12);
    EXPECT_THAT(notes, testing::UnorderedElementsAre("36 v120 at 0 for 2", "36 v120 at 4 for 2", "36 v120 at 8 for 2",
                                                     "60 v96 at 4 for 2", "63 v96 at 6 for 1", "66 v58 at 6 for 1",
                                                     "60 v96 at 8 for 2", "63 v96 at 10 for 1", "66 v58 at 10 for 1"));
}

TEST(SoundRecipes, AFaultyScoreSaysWhere) {
    const TestEngine engine;
    // In the last row a kit of 2 bars stands beside a lead of 3: a shorter part is repeated, but
    // only a whole number of times.
    const std::pair<const char*, const char*> cases[] = {
        {"a: {lead: C4 . . . | C4 .}", "lead in a: bar 2 has 2 words"},
        {"a: {lead: H4 . . .}", "'H4' is no note"},
        {"a: {lead: C4+ . . .}", "'' is no note"},
        {"a: {lead: C12 . . .}", "out of range"},
        {"a: {kit: gong .}", "no drum 'gong'"},
        {"a: {tuba: C4 . . .}", "no instrument 'tuba'"},
        {"b: {kit: k k}", "no section 'a'"},
        {"a: {kit: k k | %, lead: C4 . . . | % | %}", "2 bars do not go into 3"},
    };
    int count = 0;
    for (const auto& fault : cases) {
        const std::string name = fmt::format("song{}", ++count);
        EXPECT_THAT([&] { LoadScore(name, fault.first, "a"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr(name), testing::HasSubstr(fault.second))));
    }
}

bool Loops(const Recipe& recipe) {
    // Each of the two kinds of recipe has its own loop field; a recipe of neither kind counts as
    // not looping.
    if (const auto* sound = dynamic_cast<const SoundRecipe*>(&recipe)) return sound->loop;
    const auto* score = dynamic_cast<const ScoreRecipe*>(&recipe);
    return score && score->loop;
}

TEST(SoundRecipes, EveryBakedClipIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    const TestEngine engine;
    constexpr int kFullScale = 32767;
    int checked = 0;
    for (const std::string& path : detail::ResourcePathsIn("recipes")) {
        const auto recipe = Resources::Load<Recipe>(path);
        if (!recipe) continue;
        SCOPED_TRACE(path);
        // Drops the first folder: a recipe at recipes/a/b has its clip at a/b.
        const auto clip = Resources::Load<AudioClip>(path.substr(path.find('/') + 1));
        ASSERT_TRUE(clip);
        const auto samples = SoundReader(clip->File()).Read(clip->Frames());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max<int>(highest, -lowest),
                    testing::AllOf(testing::Gt(kFullScale / 5), testing::Lt(kFullScale * 0.96)));

        // Channels are interleaved, so a step of one frame is this many samples; the ends are
        // compared on the first channel.
        const auto stride = static_cast<std::size_t>(clip->Channels());
        const int last = samples[samples.size() - stride];
        if (Loops(*recipe)) {
            int steepestNearby = 0;  // the seam must be a step like its neighbours
            // Takes 299 steps at either end, so a looping clip must have at least 300 frames.
            for (std::size_t i = stride; i < 300 * stride; i += stride) {
                const std::size_t back = samples.size() - i;
                steepestNearby = std::max({steepestNearby, std::abs(samples[i] - samples[i - stride]),
                                           std::abs(samples[back] - samples[back - stride])});
            }
            EXPECT_LE(std::abs(samples[0] - last), steepestNearby);
        } else {
            EXPECT_LT(std::max(std::abs(samples[0]), std::abs(last)), kFullScale / 100);
        }
        ++checked;
    }
    // Without this, finding no recipes would pass.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace dentwell
