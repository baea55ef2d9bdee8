#pragma once

#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace dentwell {
class ScrollRect;
}

namespace dentwell::Zelq {

class LangToggle;

/// A list of languages that slides out from its parent's pivot, scrolled to the current one.
class SlidingPanel : public Component {
public:
    void Describe(Fields& fields) override;
    /// Opens or closes it.
    void ShowMenu();

protected:
    virtual void Init();

private:
    void Start() override { Init(); }
    Vec3 GetSlidingTarget(bool show) const;
    float GetScrollPos(int index) const;
    void ScrollToActive(float position);

    bool default_hidden = true;
    float sliderDeuration = 0.5f;  // game seconds
    Vec2 slide_direction;          // in sizes of the panel
    Ref<Transform> Rotator;        // an arrow that turns round as it opens
    Ref<ScrollRect> scroller;

    std::vector<Ref<LangToggle>> children;
    bool sliderShown = false;
    RoutineHandle sliding;
    RoutineHandle turning;
};

}  // namespace dentwell::Zelq
