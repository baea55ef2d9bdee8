#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/routine.h"

namespace dentwell::Zelq {

/// A resource that a transition works off while the screen is dark.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    virtual const std::string& identifier() const = 0;
    /// Finished, well or badly.
    virtual bool isDone() const = 0;
    virtual float progress() const = 0;
    /// As "1.5/3 Mb"; empty when not known.
    virtual std::string GetProgressBytesString() const { return {}; }
    /// What the transition runs. When it ends or throws, the transition goes on, done or not.
    virtual Routine GetEnumerator() = 0;
    virtual void Dispose() = 0;
};

using Loadable = std::shared_ptr<ILoadable>;

namespace SceneLoaderBase {

/// Queues it for the next transition, unless it is done.
void AddLoadable(Loadable loadable);
/// Both dispose of every queued loadable with the identifier.
void RemoveLoadable(const ILoadable& loadable);
void RemoveLoadable(std::string identifier);
const std::vector<Loadable>& QueuedLoadables();
bool HasPendingLoadables();
/// Works off the queue, reporting its progress, and empties it.
Routine LoadResourcesAction();

template <class T>
std::shared_ptr<T> FindLoadable() {
    for (const Loadable& loadable : QueuedLoadables()) {
        if (auto found = std::dynamic_pointer_cast<T>(loadable)) return found;
    }
    return nullptr;
}

}  // namespace SceneLoaderBase
}  // namespace dentwell::Zelq
