#pragma once

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {
class RectTransform;
}

namespace dentwell::Zelq {

/// Keeps its rectangle on the part of the screen that no cut-out covers.
class SafeAreaContainer : public Component {
public:
    /// In the world, through the camera that `GetScreen` finds.
    static Vec3 MinSafeAreaWorld();
    static Vec3 MaxSafeAreaWorld();
    static Vec3 CenterSafeAreaWorld() { return (MinSafeAreaWorld() + MaxSafeAreaWorld()) / 2.0f; }
    static Rect WorldArea() { return {MinSafeAreaWorld(), MaxSafeAreaWorld() - MinSafeAreaWorld()}; }

    /// Sets the anchors of a rectangle whose parent covers the screen. A screen without a size is tried again next
    /// frame.
    static void Refresh(RectTransform& rect, bool ignoreX, bool ignoreY);

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    bool ignoreX = false;
    bool ignoreY = false;
    Ref<RectTransform> container;
    Rect lastSafeArea;
};

}  // namespace dentwell::Zelq
