#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace dentwell {
class RectTransform;
class Text;
}  // namespace dentwell

namespace dentwell::Zelq {

class PointerClickHandler;

/// Steps through the quality levels. The choice is stored at once and takes effect when the menu closes.
class QualitySettingsMenu : public Component {
public:
    static constexpr std::string_view settingLevelPref = "QualitySettingsLevel";

    void Describe(Fields& fields) override;
    void SetLevel(int level);
    void IncreaseLevel() { SetLevel(targetLevel + 1); }
    void DecreseLevel() { SetLevel(targetLevel - 1); }

protected:
    virtual std::string GetLevelName(int level) const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> levelName;
    Ref<RectTransform> fillProgress;
    Ref<PointerClickHandler> increaseLevel;
    Ref<PointerClickHandler> decreaseLevel;
    int targetLevel = 0;
};

}  // namespace dentwell::Zelq
