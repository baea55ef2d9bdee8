#include <algorithm>

#include "platform/input/input.h"
#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus.h"
#include "platform/ui/ui_tree.h"

namespace dentwell::Vorn {
namespace {

/// Lets the driving controls fade to a faint outline while the player drives by keys or a pad, so that the picture
/// belongs to the road, and brings them back at the first touch or stir of the mouse. While something covers the
/// screen, as a tutorial's hint does, while the keys' focus stands on one of them, and whenever they are shown again,
/// they stand whole. Keys press them as ever.
class IdleControlsFade : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("controls", controls);
        fields.Optional("idleSeconds", idleSeconds);
        fields.Optional("faintAlpha", faintAlpha);
        fields.Optional("fadeSeconds", fadeSeconds);
    }

private:
    void Awake() override {
        for (const Ref<GameObject>& control : controls) {
            const Ref<CanvasGroup> group = control->GetComponent<CanvasGroup>();
            groups.push_back(group ? group : control->AddComponent<CanvasGroup>());
        }
    }

    void OnEnable() override {
        lastTouch = Time::UnscaledNow();
        mouse = Input::MousePosition();
        alpha = 1;
        Apply();
    }

    void Apply() {
        for (const Ref<CanvasGroup>& group : groups) {
            if (group) group->SetAlpha(alpha);
        }
    }

    void Update() override {
        const float now = Time::UnscaledNow();
        if (Touched()) lastTouch = now;
        const bool covered = UiTree::Get().IsCovered(GetComponentInParent<Canvas>()->RootCanvas());
        const bool whole = covered || Focused() || now - lastTouch < idleSeconds;
        const float speed = whole ? kComeBackSpeed : (1 - faintAlpha) / fadeSeconds;
        const float next = MoveTowards(alpha, whole ? 1 : faintAlpha, speed * Time::UnscaledDelta());
        if (std::exchange(alpha, next) != next) Apply();
    }

    /// Tab lends the keys to the level's buttons, and a faint one would hide the control that the ring is round.
    bool Focused() const {
        const Ref<Selectable> focused = Focus::IsShown() ? Focus::Current() : Ref<Selectable>();
        return focused && std::ranges::any_of(controls, [&](const Ref<GameObject>& control) {
                   return control && focused->transform().IsChildOf(control->transform());
               });
    }

    bool Touched() {
        const bool moved = Input::MousePosition() != std::exchange(mouse, Input::MousePosition());
        return moved || !Input::Touches().empty();
    }

    static constexpr float kComeBackSpeed = 8;  // alpha a second

    std::vector<Ref<GameObject>> controls;  // what fades; the rest, such as a clock, stays
    std::vector<Ref<CanvasGroup>> groups;
    float alpha = 1;
    float idleSeconds = 4;
    float faintAlpha = 0.2f;
    float fadeSeconds = 0.8f;
    float lastTouch = 0;  // unscaled seconds
    Vec2 mouse;
};

const Registered<IdleControlsFade> kTypes;

}  // namespace
}  // namespace dentwell::Vorn
