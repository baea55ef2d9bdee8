// Bakes the recipes under content/recipes into clips, skipping those that are up to date.
#include <CLI/CLI.hpp>

#include "platform/content/content_files.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/sound/sound_file.h"
#include "platform/storage/digest.h"
#include "platform/storage/files.h"
#include "render.h"

namespace dentwell::Bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecipes = "recipes";
constexpr float kHighestPeak = 0.95f;  // resampling overshoots a little

struct Options {
    fs::path out;
    fs::path soundFont;
    // Their contents go into every clip's digest.
    std::vector<fs::path> madeWith;
    std::vector<fs::path> extraContent;
};

/// What each clip in the folder was baked from, as a digest by its path.
class Ledger {
public:
    explicit Ledger(const fs::path& out) : folder(out) {
        // Without a ledger from an earlier run nothing counts as fresh and every clip is baked.
        if (const auto text = Files::Read(File())) before = Node::FromJson(*text, File().string());
    }

    fs::path ClipFile(const std::string& clip) const { return folder / (clip + ".wav"); }
    bool IsFresh(const std::string& clip, const std::string& digest) const {
        // The file has to exist as well, so a clip deleted by hand is baked again.
        return before[clip] == Node(digest) && fs::exists(ClipFile(clip));
    }
    // Needed for skipped clips as well as baked ones, since Close removes whatever was not
    // entered.
    void Enter(const std::string& clip, const std::string& digest) { now.emplace_back(clip, digest); }

    /// Also removes the clips whose recipes are gone.
    void Close() const {
        const Node entered = Node::Map(now);
        // Only clips named in the old ledger are removed; other files in the folder are left
        // alone.
        for (const auto& [clip, digest] : before.Entries()) {
            if (!entered.Has(clip)) fs::remove(ClipFile(clip));
        }
        // Comes last, so a bake that throws leaves the old ledger in place and the next run tries
        // the changed clips again.
        Files::WriteAtomically(File(), entered.ToJson(true));
    }

private:
    fs::path File() const { return folder / "sounds.ledger"; }

    fs::path folder;
    Node before;
    std::vector<Node::Entry> now;
};

Signal Render(const Recipe& recipe, const Options& options) {
    if (const auto* score = dynamic_cast<const ScoreRecipe*>(&recipe)) return RenderScore(*score, options.soundFont);
    if (const auto* speech = dynamic_cast<const SpeechRecipe*>(&recipe)) return RenderSpeech(*speech);
    // The cast is to a reference, so a recipe of any other kind throws std::bad_cast instead of
    // giving null.
    return RenderSound(dynamic_cast<const SoundRecipe&>(recipe));
}

void BakeClip(const std::string& path, const Recipe& recipe, const fs::path& file, const Options& options) {
    try {
        Signal signal = Render(recipe, options);
        // A recipe that asks for a peak of 1 gets 0.95, while one that asks for 0.5 keeps it.
        ScaleToPeak(signal.samples, std::min(recipe.peak, kHighestPeak));
        WriteWav(file, signal.samples, signal.channels, signal.sampleRate);
    } catch (const Error& error) {
        throw Error("{}: {}", path, error.what());
    }
}

void BakeAll(const Options& options) {
    // Declared before the engine so that it is destroyed after it: the engine keeps its data in
    // this folder.
    const Files::TemporaryFolder data;
    const Engine engine({.dataFolder = data.Path(), .extraContent = options.extraContent});

    // The sound font counts by its file name alone, the made-with files by their contents and in
    // the order given. One that cannot be read counts as empty.
    std::string baker = options.soundFont.filename().string();
    for (const fs::path& file : options.madeWith) baker += Md5Hex(Files::Read(file).value_or(""));

    Ledger ledger(options.out);
    int baked = 0;
    for (const std::string& path : detail::ResourcePathsIn(kRecipes)) {
        const Asset<Recipe> recipe = Resources::Load<Recipe>(path);
        if (!recipe) continue;
        // Cuts the folder and its slash, so that recipes/car/horn becomes car/horn.
        const std::string clip = path.substr(kRecipes.size() + 1);
        // Covers the recipe's fields as well as the baker, so a change to either makes the clip
        // stale.
        const std::string digest = Md5Hex(baker + Fields::Of(*recipe).Write().ToJson());
        if (!ledger.IsFresh(clip, digest)) {
            BakeClip(path, *recipe, ledger.ClipFile(clip), options);
            ++baked;
        }
        ledger.Enter(clip, digest);
    }
    ledger.Close();
    fmt::print("Baked {} clips\n", baked);
}

}  // namespace
}  // namespace dentwell::Bake

// The try spans the whole body, so anything derived from std::exception ends as a logged message
// and exit code 1, which a build can act on.
int main(int argc, char** argv) try {
    dentwell::Bake::Options options;
    CLI::App app("Bakes the game's sounds, music and voices from their recipes.");
    app.add_option("--out", options.out, "The folder for the clips")->required();
    app.add_option("--sound-font", options.soundFont, "General MIDI instruments")->required()->check(CLI::ExistingFile);
    app.add_option("--made-with", options.madeWith, "Files whose change makes every clip stale");
    app.add_option("--content", options.extraContent, "A content folder searched before the game's own");
    // This macro returns from main by itself when the arguments are wrong or only help was asked
    // for, so nothing is baked then.
    CLI11_PARSE(app, argc, argv);
    dentwell::Bake::BakeAll(options);
    return 0;
} catch (const std::exception& error) {
    dentwell::Log::Error("{}", error.what());
    return 1;
}
