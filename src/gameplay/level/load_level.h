#pragma once

#include "framework/scenes/scenes.h"
#include "platform/scene/component.h"

namespace dentwell {

/// The buttons' ways out of a level.
class LoadLevel : public Component {
public:
    void Describe(Fields& fields) override;

    void Restart();
    void MainMenu();
    /// To `nextScene` by a transition; without one, straight to the next scene in the build, with no fade and no ad.
    void NextLevel();
    void LoadLevelNumber(int index);
    void PauseGame(int timeScale);
    /// Sets the master volume.
    void AudioRemove(int audio);

private:
    Zelq::Scenes nextScene = Zelq::Scenes::None;
};

}  // namespace dentwell
