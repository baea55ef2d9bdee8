// Lets a cut scene or a result panel clear the screen of the dials and the health bar, which are made at run time.
#include "platform/prelude.h"
#include "platform/ui/canvas.h"

namespace dentwell {
namespace {

struct Hiders {
    int count = 0;
};

/// Hides every `DrivingDisplay` while it is enabled.
class DrivingDisplaysHider : public Component {
    void OnEnable() override { ++RunState<Hiders>().count; }
    void OnDisable() override { --RunState<Hiders>().count; }
};

/// Marks the canvas beside it.
class DrivingDisplay : public Component {
    void Awake() override { canvas = GetComponent<Canvas>(); }
    void LateUpdate() override { canvas->SetEnabled(RunState<Hiders>().count == 0); }

    Ref<Canvas> canvas;
};

const Registered<DrivingDisplaysHider, DrivingDisplay> kTypes;

}  // namespace
}  // namespace dentwell
