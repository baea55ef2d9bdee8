/*
 * Switches a menu screen and its heading on or off together, as the heading's object is set
 * separately from the panel's own.
 */
#include "player/menu/levels_panel.h"

#include "platform/prelude.h"
#include "platform/ui/text.h"

namespace dentwell {

const Registered<LevelsPanel> kTypes;

void LevelsPanel::Describe(Fields& fields) {
    fields.Required("headerText", headerText);
    fields.Optional("skillLevelType", skillLevelType);
}

void LevelsPanel::SetShown(bool shown) {
    headerText->gameObject().SetActive(shown);
    gameObject().SetActive(shown);
}

}  // namespace dentwell
