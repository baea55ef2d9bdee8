/*
 * Supplies two toggles for the developer menu, each built by a function that a constant at
 * namespace scope registers during static initialisation. A toggle reads its starting state when
 * it is built and passes each change straight on to the framework.
 */
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/layout/canvas_constructor.h"
#include "framework/log/zelq_debug.h"
#include "framework/settings/zelq_settings.h"

// The framework's own switches in the developer menu.
namespace dentwell::Zelq {
namespace {

using ChangeToggle = CanvasConstructor::ChangeToggle;

void AddDebugToggleToHiddenMenu(RectTransform& parent) {
    // The starting state comes from the Game channel alone, while a change goes through ForceAll.
    CanvasConstructor::AddToggle(parent, "Debug Zelq", ZelqDebugExtensions::IsForcedOn(ZelqDebug::Game),
                                 [](ChangeToggle&, bool on) { ZelqDebugExtensions::ForceAll(on); });
}

void AddUnlockProgressToHiddenMenu(RectTransform& parent) {
    CanvasConstructor::AddToggle(parent, "Unlock progress", ZelqSettings::isUnlockedProgress(),
                                 [](ChangeToggle&, bool on) { ZelqSettings::isUnlockedProgress() = on; });
}

// Priority 100 puts this toggle ahead of the one below, which keeps the default of 0.
const HiddenMenuExtensionAttribute kDebug{
    HiddenMenuExtension::Utility, "ZelqDebugExtensions.AddDebugToggleToHiddenMenu", &AddDebugToggleToHiddenMenu, 100};
const HiddenMenuExtensionAttribute kUnlock{HiddenMenuExtension::Utility, "ZelqSettings.AddUnlockProgressToHiddenMenu",
                                           &AddUnlockProgressToHiddenMenu};

}  // namespace
}  // namespace dentwell::Zelq
