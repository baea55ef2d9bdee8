#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dentwell {

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// The service that collects the game's events.
class EventAnalytics {
public:
    static constexpr std::string_view kScreenViewEvent = "screen_view";
    static constexpr const char* kScreenClassParameter = "screen_class";
    static constexpr const char* kScreenNameParameter = "screen_name";

    static EventAnalytics& Get();
    virtual ~EventAnalytics() = default;

    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters = {}) = 0;
    /// Tells this run of the game from others.
    virtual std::optional<std::int64_t> SessionId() const = 0;
};

}  // namespace dentwell
