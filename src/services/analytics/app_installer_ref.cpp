/*
 * Reports the installer and the game version once, using a saved preference as the mark that it
 * has been done.
 */
#include "services/analytics/app_installer_ref.h"

#include "platform/device/device.h"
#include "platform/prelude.h"
#include "platform/storage/preferences.h"
#include "services/analytics/analytics_manager.h"

namespace dentwell {

namespace {
const Registered<AppInstallerRef> kTypes;
}

Event<const InstallerNameEventData&>& AppInstallerRef::InstallerNameEvent() {
    return RunState<Event<const InstallerNameEventData&>>();
}

void AppInstallerRef::Start() {
    if (Preferences::HasKey(InstallerNameKey)) return;
    // Marked before sending, so a failure further down cannot lead to a second report, though that
    // one may then be lost.
    Preferences::SetInt(InstallerNameKey, 1);
    const InstallerNameEventData data{Device().installer, Device().version};
    AnalyticsManager::Log(InstallerNameKey, {{"Source", data.Source}, {"Version", data.Version}});
    InstallerNameEvent().Raise(data);
}

}  // namespace dentwell
