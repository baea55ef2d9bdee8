#pragma once

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {

class DrawQueue;

/// Base of everything in a scene that a camera draws. A subclass that overrides `OnEnable` or `OnDisable` calls these.
class Renderer : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
    /// Whether its bounds reach into the view of a camera that sees its layer. It needs nothing to be drawn.
    bool IsVisible() const;
    /// From now on its object is sent `OnBecameVisible` and `OnBecameInvisible`. A component that wants them calls
    /// this as it wakes; the renderers that nobody asks about cost nothing in a frame that is not drawn.
    void ReportVisibility();

    /// Adds what the queue's camera should draw of it.
    virtual void Submit(DrawQueue& queue) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;

    int listSlot = -1;
    bool reportsVisibility = false;
    bool wasVisible = false;
};

}  // namespace dentwell
