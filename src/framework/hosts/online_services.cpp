/*
 * Holds one services object in the run's state, beginning with the base class, so that Current has
 * something to return before the first Install.
 */
#include "framework/hosts/online_services.h"

#include "platform/core/run_state.h"

namespace dentwell::Zelq {
namespace {

struct Installed {
    std::unique_ptr<OnlineServices> services = std::make_unique<OnlineServices>();
};

}  // namespace

OnlineServices& OnlineServices::Current() { return *RunState<Installed>().services; }

void OnlineServices::Install(std::unique_ptr<OnlineServices> services) {
    // This destroys the previous object, so a reference obtained from Current must not be kept
    // across an Install.
    RunState<Installed>().services = std::move(services);
}

}  // namespace dentwell::Zelq
