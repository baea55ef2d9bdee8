/*
 * Turns the text of a score into timed notes. PlayOutForm walks the form, and each entry goes
 * through PlayTogether, ReadSection, ReadLine and ReadChord down to single keys. Times are in
 * beats: ReadLine counts from the start of its line, and PlayTogether shifts the result by
 * score.beats, the length played so far. ReadChord sets key and velocity, ReadLine start and
 * length, and PlayTogether the instrument.
 */
#include "platform/sound/score_notation.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/sound/recipes.h"

namespace dentwell {
namespace {

using Note = ScoreRecipe::Note;

constexpr int kBeatsPerBar = 4;
constexpr int kSixteenthsPerBeat = 4;
constexpr int kPlainVelocity = 96;
constexpr int kAccentVelocity = 120;
constexpr int kGhostVelocity = 58;
constexpr int kHighestKey = 127;

constexpr std::pair<std::string_view, int> kDrums[] = {
    {"k", 36}, {"rim", 37}, {"s", 38},  {"clap", 39}, {"h", 42}, {"t3", 43},
    {"o", 46}, {"t2", 47},  {"t1", 50}, {"c", 49},    {"r", 51}, {"tamb", 54},
};

/// One instrument's bars within a section.
struct Line {
    std::vector<Note> notes;
    int bars = 0;
};

int DrumKey(std::string_view name) {
    for (const auto& [drum, key] : kDrums) {
        if (drum == name) return key;
    }
    throw Error("there is no drum '{}'", name);
}

/// As "C4", which is middle C, "F#3" or "Bb2".
int NoteKey(std::string_view name) {
    // The position of a letter is its distance from C in semitones, with blanks for the black
    // keys, and the string's size is the 12 of an octave. C4 gives 5 * 12 + 0 = 60, and Bb2 gives
    // 3 * 12 + 11 - 1 = 46.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t degree = name.empty() ? kScale.npos : kScale.find(name[0]);
    const int accidental = name.size() < 2 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = degree == kScale.npos ? std::nullopt : ParseInt(name.substr(accidental ? 2 : 1));
    if (!octave) throw Error("'{}' is no note", name);
    return static_cast<int>((*octave + 1) * std::ssize(kScale)) + static_cast<int>(degree) + accidental;
}

std::vector<Note> ReadChord(std::string_view word, const ScoreRecipe::Instrument& instrument) {
    std::vector<Note> chord;
    for (std::string_view name : Split(word, '+')) {
        // The marks belong to single notes: C4+E4! plays C4 at 96 and E4 at 120.
        const int velocity = name.ends_with('!')   ? kAccentVelocity
                             : name.ends_with('?') ? kGhostVelocity
                                                   : kPlainVelocity;
        if (velocity != kPlainVelocity) name.remove_suffix(1);
        const int key = instrument.drums ? DrumKey(name) : NoteKey(name) + instrument.transpose;
        if (key < 0 || key > kHighestKey) throw Error("'{}' is out of range", name);
        chord.push_back({.key = key, .velocity = velocity});
    }
    return chord;
}

std::vector<std::string_view> Words(std::string_view bar) {
    auto words = Split(bar, ' ');
    // Repeated spaces would otherwise count as words and upset ReadLine's check of the bar.
    std::erase(words, "");
    return words;
}

Line ReadLine(std::string_view text, const ScoreRecipe::Instrument& instrument) {
    const float step = static_cast<float>(instrument.step) / kSixteenthsPerBeat;
    Line line;
    // Carried across bar lines, so a dash can open a bar and hold the chord before it. A count
    // survives push_back moving the notes, where pointers would not.
    std::size_t held = 0;  // how many of the last notes a dash would lengthen
    float beat = 0;
    std::vector<std::string_view> words;
    for (const std::string_view bar : Split(text, '|')) {
        // The words outlive their bar, so % repeats the last one written out, even several times
        // in a row. In the first bar there is nothing to repeat, and the check below throws.
        if (Trim(bar) != "%") words = Words(Trim(bar));
        ++line.bars;
        // With a step of 2 a bar takes 8 words, as 8 * 2 = 16 sixteenths.
        if (std::ssize(words) * instrument.step != kBeatsPerBar * kSixteenthsPerBeat) {
            throw Error("bar {} has {} words, which do not fill it", line.bars, words.size());
        }
        for (const std::string_view word : words) {
            if (word == ".") {
                held = 0;
            } else if (word != "-") {
                const auto chord = ReadChord(word, instrument);
                held = chord.size();
                for (const Note& note : chord) line.notes.push_back({{}, note.key, note.velocity, beat, 0});
            }
            // A new chord, added with length 0, gets its first step here, and a dash adds another.
            // After a rest, held is 0, so a dash stays silent.
            for (Note& note : std::span(line.notes).last(held)) note.length += step;
            beat += step;
        }
    }
    // The gate trims the last step alone, however long the note: 1.5 beats in steps of 0.5 with a
    // gate of 0.9 become 1.45.
    for (Note& note : line.notes) note.length -= step * (1 - instrument.gate);
    return line;
}

std::map<std::string, Line> ReadSection(const ScoreRecipe& score, const std::string& section) {
    if (!score.sections.contains(section)) throw Error("there is no section '{}'", section);
    std::map<std::string, Line> lines;
    for (const auto& [instrument, text] : score.sections.at(section)) {
        if (!score.instruments.contains(instrument)) throw Error("there is no instrument '{}'", instrument);
        try {
            lines[instrument] = ReadLine(text, score.instruments.at(instrument));
        } catch (const Error& error) {
            throw Error("{} in {}: {}", instrument, section, error.what());
        }
    }
    return lines;
}

/// An entry of the form is sections that sound together, as "groove+tune". Shorter lines repeat.
void PlayTogether(ScoreRecipe& score, std::string_view entry) {
    std::map<std::string, Line> lines;
    for (const std::string_view section : Split(entry, '+')) {
        // A later section replaces the line of an instrument that an earlier one also has.
        for (auto& [instrument, line] : ReadSection(score, std::string(section))) lines[instrument] = std::move(line);
    }
    int bars = 0;
    for (const auto& [instrument, line] : lines) bars = std::max(bars, line.bars);
    for (const auto& [instrument, line] : lines) {
        if (bars % line.bars != 0)
            throw Error("{} in {}: {} bars do not go into {}", instrument, entry, line.bars, bars);
        // Beside a line of 4 bars, one of 2 plays at bars 0 and 2, which is 0 and 8 beats in; one
        // of 3 has thrown above.
        for (int bar = 0; bar < bars; bar += line.bars) {
            const float offset = score.beats + static_cast<float>(bar * kBeatsPerBar);
            for (const Note& note : line.notes) {
                score.notes.push_back({instrument, note.key, note.velocity, offset + note.start, note.length});
            }
        }
    }
    // Moved on after all lines are placed, as their offsets count from the start of the entry.
    score.beats += static_cast<float>(bars * kBeatsPerBar);
}

}  // namespace

void PlayOutForm(ScoreRecipe& score) {
    score.notes.clear();
    score.beats = 0;
    for (const std::string& entry : score.form) PlayTogether(score, entry);
    if (score.notes.empty()) throw Error("the score has no notes");
}

}  // namespace dentwell
