/*
 * Cycles the quality level on each click and shows its name. The stored preference carries the
 * choice: a click writes the next index, and Apply, which also runs at start, reads it back, sets
 * the level and updates the text.
 */
#include "vehicle/package/quality_switch.h"

#include "platform/prelude.h"
#include "platform/render/quality.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace dentwell::Vorn {
namespace {

const Registered<QualitySwitch> kTypes;

constexpr std::string_view kPreference = "Quality";

}  // namespace

void QualitySwitch::Describe(Fields& fields) { fields.Required("CurrentFpsText", currentFpsText); }

int QualitySwitch::QualityIndex() {
    const int stored = Preferences::GetInt(kPreference, Quality::Level());
    return stored >= 0 && stored < Quality::Count() ? stored : Quality::Level();
}

void QualitySwitch::SetQualityIndex(int index) { Preferences::SetInt(kPreference, index); }

void QualitySwitch::OnPointerClick(const PointerEventData&) {
    // With three levels, index 2 wraps to (2 + 1) % 3 = 0.
    SetQualityIndex((QualityIndex() + 1) % Quality::Count());
    Apply();
}

void QualitySwitch::Apply() {
    Quality::SetLevel(QualityIndex());
    currentFpsText->SetText(fmt::format("Quality: {}", Quality::Current().name));
}

}  // namespace dentwell::Vorn
