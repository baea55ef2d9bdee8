#pragma once

#include "platform/core/callback.h"
#include "platform/scene/component.h"

namespace dentwell {

/// Tells its owner when the renderer beside it comes into any camera's view, and when it has left all of them.
class VisibilityNotifier : public Component {
public:
    bool IsVisible() const { return _isVisible; }

    Action OnVisible;
    Action OnInvisible;

private:
    void Awake() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    bool _isVisible = false;
};

}  // namespace dentwell
