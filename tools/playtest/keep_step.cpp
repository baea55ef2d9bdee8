// A player who keeps at it: tries the same moves again until the game shows what they were for.
#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

constexpr float kPatience = 120;  // seconds of game time when the script gives none

bool Holds(Player& player, const std::string& condition) {
    try {
        Perform(player, Arguments("expect " + condition));
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// `keep "STEP; STEP" until PATH OP VALUE [S]`: performs the steps over and over until the value holds, checking
/// after every round, so that a key pressed in one is also let go. A step that fails, such as a seek with nothing to
/// seek yet, is tried again in the next round. Fails after S seconds, with the last failure of a step.
Node Keep(Player& player, const Arguments& words) {
    if (words.Count() < 5 || words.Text(1) != "until") throw Error("keep takes \"STEPS\" until PATH OP VALUE [S]");
    const std::string condition = words.Text(2) + " " + words.Text(3) + " \"" + words.Text(4) + "\"";
    const auto frames = static_cast<std::int64_t>(words.Number(5, kPatience) / Player::kFrame);
    const std::int64_t end = Time::FrameCount() + frames;
    int rounds = 0;
    std::string lastFailure;
    while (!Holds(player, condition)) {
        if (Time::FrameCount() >= end)
            throw Error("{} did not hold after {} rounds{}{}", condition, rounds, lastFailure.empty() ? "" : "; ",
                        lastFailure);
        ++rounds;
        const std::int64_t before = Time::FrameCount();
        for (const std::string_view step : Split(words.Text(0), ';')) {
            try {
                Perform(player, Arguments(step));
            } catch (const Error& error) {
                lastFailure = error.what();
            }
        }
        if (Time::FrameCount() == before) player.Frame();
    }
    return Node::Map({{"rounds", rounds}});
}

const Step kKeep{"keep", &Keep};

}  // namespace
}  // namespace dentwell::playtest
