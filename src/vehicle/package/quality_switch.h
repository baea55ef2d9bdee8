#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace dentwell {
class Text;
}

namespace dentwell::Vorn {

/// A control that steps through the quality levels, with a preference of its own apart from the game's menu.
class QualitySwitch : public Component, public IPointerClickHandler {
public:
    /// The current level when none is stored, or one that does not exist.
    static int QualityIndex();
    static void SetQualityIndex(int index);

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEventData& event) override;

private:
    void Start() override { Apply(); }
    void Apply();

    Ref<Text> currentFpsText;
};

}  // namespace dentwell::Vorn
