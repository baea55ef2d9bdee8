#include "framework/scenes/loadable.h"

#include "framework/scenes/loader_state.h"

namespace dentwell::Zelq::SceneLoaderBase {

void AddLoadable(Loadable loadable) {
    if (loadable && !loadable->isDone()) Loader().loaddable_list.push_back(std::move(loadable));
}

void RemoveLoadable(const ILoadable& loadable) {
    if (!loadable.isDone()) RemoveLoadable(loadable.identifier());
}

void RemoveLoadable(std::string identifier) {
    if (identifier.empty()) return;
    for (const Loadable& loadable : std::vector(QueuedLoadables())) {
        if (loadable->identifier() != identifier) continue;
        TryLogged(ZelqDebug::SceneLoader, "Loadable", [&] { loadable->Dispose(); });
        std::erase(Loader().loaddable_list, loadable);
    }
}

const std::vector<Loadable>& QueuedLoadables() { return Loader().loaddable_list; }

bool HasPendingLoadables() { return !std::ranges::all_of(QueuedLoadables(), &ILoadable::isDone); }

}  // namespace dentwell::Zelq::SceneLoaderBase
