#pragma once

#include "player/hints/tutorial_hint.h"

namespace dentwell {

/// A scene's hints, by tutorial step. The game crawls while one shows.
class HintsManager : public Component {
public:
    Event<TutorialStateType> OnHintClosed;

    void Describe(Fields& fields) override;

    /// False, with an error in the log, when the step has no hint.
    bool SetCurrentActiveHint(TutorialStateType type);
    /// Does not hide it.
    void RestoreActiveHint();
    /// The current hint if there is one, whatever its step.
    void ShowHint(TutorialStateType type);
    /// The player has done what the hint on screen asks without its holes, on keys or a pad: it closes as if they had
    /// been pressed. Nothing happens while no hint shows.
    void ReachShownHintGoal();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CloseHint(TutorialHint& hint);
    void FollowPause(bool paused);

    float hintTimeScale = 0.05f;
    std::vector<Ref<TutorialHint>> hints;
    Ref<TutorialHint> currentHint;
};

}  // namespace dentwell
