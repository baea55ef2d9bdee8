#pragma once

#include "platform/scene/component.h"
#include "save/saved_enums.h"

namespace dentwell {

class Text;

/// A screen of the menu with its heading: the locations, a mode's list or the drift points.
class LevelsPanel : public Component {
public:
    void Describe(Fields& fields) override;

    dentwell::SkillLevelType SkillLevelType() const { return skillLevelType; }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void SetShown(bool shown);

    Ref<Text> headerText;
    dentwell::SkillLevelType skillLevelType = dentwell::SkillLevelType::None;
};

}  // namespace dentwell
