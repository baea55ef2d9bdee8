#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace dentwell {

class Button;

/// Base of what answers one button while it is enabled: its `button`, by default the one on its own object.
class ClickListener : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Button> button;

private:
    virtual void OnClick() = 0;
};

}  // namespace dentwell
