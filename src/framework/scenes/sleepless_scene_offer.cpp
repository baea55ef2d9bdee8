/*
 * Sets the screen's sleep timeout from the scene list, taking the offer checks as its cue and
 * answering them with `Skipped`.
 */
#include "framework/scenes/sleepless_scene_offer.h"

#include "platform/device/application.h"

namespace dentwell::Zelq {

const InitializeSceneOfferAttribute<SleeplessSceneOffer> kOffer;

void SleeplessSceneBaseOffer::SetNeverSleep(bool never) {
    Screen::Settings().sleepTimeout = never ? Screen::SleepTimeout::NeverSleep : Screen::SleepTimeout::SystemSetting;
}

bool SleeplessSceneBaseOffer::IsEmpty() {
    // Asking has an effect: this is where a screen that never sleeps is set so.
    if (IsNeverSleepScreen()) SetNeverSleep(true);
    return IsNeverSleepScreen() || ScenesList().empty();
}

bool SleeplessSceneBaseOffer::IsValid() {
    if (!ScenesList().empty()) return true;
    // An emptied list gives the timeout back to the system.
    SetNeverSleep(false);
    return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene != current_scene) SetNeverSleep(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

}  // namespace dentwell::Zelq
