/*
 * Creates the shared host on first use, and anew if it has gone, and keeps it through scene loads
 * for running routines.
 */
#include "platform/outside/outside_host.h"

#include "platform/prelude.h"

namespace dentwell {

namespace {
class OutsideServices : public Component {};
}  // namespace

Component& OutsideHost() {
    Ref<OutsideServices>& host = InstanceOf<OutsideServices>();
    if (!host) {
        host = GameObject::Create("OutsideServices")->AddComponent<OutsideServices>();
        DontDestroyOnLoad(host->gameObject());
    }
    return *host;
}

}  // namespace dentwell
