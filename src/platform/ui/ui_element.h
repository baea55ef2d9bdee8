#pragma once

#include "platform/ui/rect_transform.h"

namespace dentwell {

/// Base of the components that stand on a rectangle. A subclass that overrides a callback calls its base's.
class UiElement : public Component {
public:
    RectTransform& rectTransform() const;

protected:
    void OnLoaded() override { rectTransform(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Ref<RectTransform> ownRect;
};

}  // namespace dentwell
