#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

/// What the analytics need of the HUD's restart button, which stands above them.
class IRestartButton {
public:
    virtual ~IRestartButton() = default;

    /// Raised before the scene begins to change.
    Event<> OnRestartClick;
};

/// Reports each click of a restart button, by default the one on its own object.
class RestartLevelAnalytics : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ReportClick();

    Ref<IRestartButton> restartButton;
};

}  // namespace dentwell
