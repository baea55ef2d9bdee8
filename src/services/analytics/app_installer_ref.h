#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

struct InstallerNameEventData {
    std::string Source;
    std::string Version;
};

/// Reports, once for each installation, what installed the game.
class AppInstallerRef : public Component {
public:
    /// The event's name, and the preference that is set once it has been sent, here or by the attribution start.
    static constexpr std::string_view InstallerNameKey = "InstallerName";

    static Event<const InstallerNameEventData&>& InstallerNameEvent();

private:
    void Start() override;
};

}  // namespace dentwell
