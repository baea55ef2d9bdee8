/*
 * Keeps a count of the enabled covering views in the run's state, and holds game time and sound
 * while it is above zero.
 */
#include "platform/outside/covering_view.h"

#include "platform/outside/outside_host.h"
#include "platform/prelude.h"
#include "platform/sound/audio_listener.h"

namespace dentwell {

namespace {

const Registered<CoveringView> kTypes;

// Counting, rather than a flag, lets views overlap: with two open, closing one leaves 1 and the
// game stays held. Each +1 therefore needs its -1.
void CountOpenViews(int change) {
    struct OpenViews {
        int count = 0;
    };
    const bool covered = (RunState<OpenViews>().count += change) > 0;
    Time::SetHeld(covered);
    AudioListener::SetHeld(covered);
}

}  // namespace

Ref<CoveringView> CoveringView::Open(const Template& source) {
    return *Instantiate(source, OutsideHost().transform())->GetComponent<CoveringView>();
}

void CoveringView::Describe(Fields& fields) { fields.Operation("Close", this, &CoveringView::Close); }
void CoveringView::Close() { DestroyNow(gameObject()); }
void CoveringView::OnEnable() { CountOpenViews(+1); }
void CoveringView::OnDisable() { CountOpenViews(-1); }

}  // namespace dentwell
