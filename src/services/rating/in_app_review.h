#pragma once

#include "platform/core/callback.h"

namespace dentwell::Zelq::InAppReview {

/// Opens the game's page in the store; nothing while the settings name no store.
void OpenBrowser();
/// The same, and calls back at once.
void Launch(const Action& callback = {});

}  // namespace dentwell::Zelq::InAppReview
