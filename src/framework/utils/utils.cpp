/*
 * Keeps a lasting identifier and time stamps in the preferences, and offers small helpers for text
 * and for speeds. A time stamp is written by SetCurrentTimeToPref and judged by HasTimePassed
 * under the same key, so both must agree on the tick format. Each write also asks NextFrameCall to
 * save the preferences.
 */
#include "framework/utils/utils.h"

#include "framework/events/next_frame_call.h"
#include "platform/core/clock.h"
#include "platform/storage/digest.h"
#include "platform/storage/preferences.h"

namespace dentwell::Zelq::Utils {
namespace {

constexpr std::string_view kUidPref = "UID";

// A stored time stamp counts 100 ns ticks since the year 1, in UTC. Its two highest bits tell the kind of clock.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr Ticks kTicksAtUnixEpoch{621'355'968'000'000'000};
constexpr Ticks kLastTick{3'155'378'975'999'999'999};
constexpr std::int64_t kLocalClockBit = std::numeric_limits<std::int64_t>::min();
// The low 62 bits, which leave out both clock bits.
constexpr std::int64_t kTickBits = std::numeric_limits<std::int64_t>::max() >> 1;

Ticks TicksNow() { return std::chrono::duration_cast<Ticks>(Time::Date().time_since_epoch()) + kTicksAtUnixEpoch; }

}  // namespace

std::string GetUID() {
    // The identifier is made on the first call only. It is then read back from the preferences, so
    // the first call and later ones return the same text.
    if (!Preferences::HasKey(kUidPref)) {
        Preferences::SetString(kUidPref, NewGuid());
        NextFrameCall::SavePrefs();
    }
    return Preferences::GetString(kUidPref);
}

std::string Md5Sum(std::string_view text) { return Md5Hex(text); }

std::string UnencodeHtml(std::string_view text) {
    std::string plain;
    while (true) {
        const std::size_t start = text.find("&#");
        const std::size_t end = text.find(';', start);
        // With no "&#" left, start is npos and the search for the semicolon finds nothing either,
        // so this one test also covers an entity without an end. The rest is then kept as it
        // stands.
        if (end == std::string_view::npos) return plain.append(text);
        plain.append(text.substr(0, start));
        // The whole entity is dropped along with its semicolon: "a&#39;b" gives "ab".
        text.remove_prefix(end + 1);
    }
}

void SetCurrentTimeToPref(std::string_view key) {
    // The mark is the sign bit, so the stored number is negative. HasTimePassed masks it off
    // before it compares.
    Preferences::SetString(key, std::to_string(TicksNow().count() | kLocalClockBit));
    NextFrameCall::SavePrefs();
}

bool HasTimePassed(std::string_view key, std::chrono::duration<double> delay, bool fallback) {
    const auto stored = ParseInt(Preferences::GetString(key));
    if (!stored) return fallback;
    const Ticks then(*stored & kTickBits);
    // A count beyond the last valid tick is no date and gives the fallback. A stamp in the future
    // makes the difference negative, so a delay of zero or more has not passed, and neither has
    // one that is met exactly.
    return then > kLastTick ? fallback : TicksNow() - then > delay;
}

bool HasTimePassed(std::string_view key, int days, bool fallback) {
    return HasTimePassed(key, std::chrono::days(days), fallback);
}

float CalcMultiplier(float current, float target, float duration) {
    // The speed that covers the distance in the given time: 0 to 1 in 2 seconds is 0.5. A zero
    // duration gives 0, which FadeAction takes as nothing left to move.
    return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float CalcMultiplier(Vec3 current, Vec3 target, float duration) {
    // The distance is passed as a move from 0, so the zero duration is handled in one place.
    return CalcMultiplier(0, Distance(current, target), duration);
}

}  // namespace dentwell::Zelq::Utils
