/*
 * Splits a time span into minutes, seconds and milliseconds that can be stored as fields, and
 * joins them again.
 */
#pragma once

#include <chrono>

#include "platform/content/fields.h"

namespace dentwell {

struct StopwatchTime {
    int Minutes = 0;
    int Seconds = 0;
    int Milliseconds = 0;

    /// Hours are dropped.
    static StopwatchTime FromTimeSpan(std::chrono::milliseconds span) {
        using namespace std::chrono_literals;
        // Each remainder removes the larger unit before the division: 3723004 ms, which is
        // 1:02:03.004, gives 2, 3 and 4.
        return {static_cast<int>(span % 1h / 1min), static_cast<int>(span % 1min / 1s),
                static_cast<int>(span % 1s / 1ms)};
    }

    std::chrono::milliseconds ToTimeSpan() const {
        return std::chrono::minutes(Minutes) + std::chrono::seconds(Seconds) + std::chrono::milliseconds(Milliseconds);
    }

    void Describe(Fields& fields) {
        fields.Optional("Minutes", Minutes);
        fields.Optional("Seconds", Seconds);
        fields.Optional("Milliseconds", Milliseconds);
    }

    // Compares the parts, not the span: 1 minute differs from 60 seconds, though ToTimeSpan gives
    // the same for both.
    bool operator==(const StopwatchTime&) const = default;
};

}  // namespace dentwell
