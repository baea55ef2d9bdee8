#pragma once

#include "platform/core/callback.h"
#include "platform/scene/component.h"

namespace dentwell {

class Text;

/// Four seconds of the level's number and a good wish.
class SkillLevelStartScreen : public Component {
public:
    void Describe(Fields& fields) override;
    /// Calls back once it has hidden itself again.
    void Show(std::string_view levelNumber, const Action& onComplete = {});

private:
    void ShowGoodLuck();

    Ref<Text> goodLuckText;
    Ref<Text> levelIndexText;
    float fadeTargetValue = 0.5f;
    float textScaleTargetValue = 1.1f;
};

}  // namespace dentwell
