#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/callback.h"

namespace dentwell {

/// The remote configuration service: values by key, fetched in the background. Callbacks come on a later frame.
class RemoteValues {
public:
    /// Gets the reason when the fetch has failed.
    using FetchCallback = Callback<const std::optional<std::string>&>;

    static RemoteValues& Get();
    virtual ~RemoteValues() = default;

    /// In seconds. A timeout of 0 leaves the choice to the service.
    virtual void SetFetchSettings(float timeout, float minimumInterval) = 0;
    /// Puts in force what an earlier run fetched.
    virtual void Activate(Action done) = 0;
    virtual void FetchAndActivate(FetchCallback done) = 0;

    /// An absent key gives "", false and 0. A value that cannot be read as the type throws.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
    virtual std::int64_t GetInt64(std::string_view key) const = 0;
};

}  // namespace dentwell
