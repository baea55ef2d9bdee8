#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "save/saved_enums.h"

namespace dentwell {

class Button;
class ScrollRect;
class SkillLevelButton;

/// Base of a mode's row of numbered levels. It is laid out each time it is enabled, and shows a new unlock once.
class LevelList : public Component {
public:
    static constexpr float progressAnimationTime = 0.3f;  // seconds
    static constexpr float progressAnimationStep = 0.02f;

    /// The developer menu's switch: every list shows all its levels completed.
    static bool& unlockLevelsForTest();

    void Describe(Fields& fields) override;

    void CheckNewLevelUnlock();
    void UnlockLevels(int unlockedLevels);
    void ShowProgressUpdate(int completedLevels);
    void MoveScrollRectToIndex(int index);
    void BlockTouch();
    /// Also releases the back button, which the menu locks when it opens a list for an unlock.
    void AllowTouch();

protected:
    explicit LevelList(SkillLevelType type) : levelType(type) {}
    int LevelCount() const { return static_cast<int>(buttons.size()); }

    SkillLevelType levelType;

private:
    // What a list with a reward adds to the layout, to the animation's beginning and to its end.
    virtual void ShowRewardProgress(int /*completedLevels*/) {}
    virtual Routine AnimateRewardProgress(int /*completedLevels*/) { co_return; }
    virtual void AllLevelsCompleted() {}

    void OnLoaded() override;
    void OnEnable() override { CheckNewLevelUnlock(); }
    void OnDisable() override;
    Routine AnimateUnlock(int completedLevels);
    Routine ScrollToNextLevel(int completedLevels);
    void SetAsCurrent(int index);

    std::vector<Ref<SkillLevelButton>> buttons;
    Ref<ScrollRect> scrollRect;
    Ref<GameObject> touchBlocker;
    Ref<Button> backButton;
    RoutineHandle animation;
};

}  // namespace dentwell
