#include "platform/prelude.h"
#include "player/menu/drift_mission.h"
#include "player/menu/level_button.h"
#include "save/save_manager.h"

namespace dentwell {
namespace {

/// Tells the drift level which mission its level button stands for.
class DriftLevelButton : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("skillLevelButton", skillLevelButton);
        fields.Required("missionType", missionType);
    }

private:
    // Not only while enabled: the same click closes the list before this listener is reached.
    void Awake() override {
        if (!skillLevelButton) skillLevelButton = GetComponent<LevelButton>();
        skillLevelButton->OnClick.Add(this, &DriftLevelButton::StoreMission);
    }
    void StoreMission() {
        if (IsEnabled()) SaveManager::SaveLaunchedDriftLevelIndex(static_cast<int>(missionType));
    }

    Ref<LevelButton> skillLevelButton;
    DriftMission missionType = DriftMission::FreeRide;
};

const Registered<DriftLevelButton> kTypes;

}  // namespace
}  // namespace dentwell
