#include "services/remote_config/remote_config.h"

#include "framework/events/next_frame_call.h"
#include "framework/scenes/loadable.h"
#include "platform/core/error.h"
#include "platform/device/device.h"
#include "platform/outside/remote_values.h"

namespace dentwell::Zelq::RemoteConfig {

namespace {

// What the scene loader waits on: progress jumps from 0 to 1 when isDone turns true, with no steps
// between.
class KeyValueService : public ILoadable, public Tracked {
public:
    explicit KeyValueService(std::string name) : id(std::move(name)) {}

    /// Throws when it has none.
    virtual const RemoteValues& Values() const = 0;

    const std::string& identifier() const override { return id; }
    float progress() const override { return isDone() ? 1 : 0; }
    Routine GetEnumerator() override {
        co_await Until([this] { return isDone(); });
    }
    /// It lives for the run, whatever a transition does with it.
    void Dispose() override {}

    std::vector<Action> OnUpdated;

private:
    std::string id;
};

class ConfigService final : public KeyValueService {
public:
    ConfigService() : KeyValueService("Remote Config update") {
        // Fetching starts from the callback of this first activation, so the two never overlap
        // here.
        RemoteValues::Get().Activate({this, &ConfigService::Fetch});
    }

    const RemoteValues& Values() const override { return RemoteValues::Get(); }
    bool isDone() const override { return done; }

private:
    void Fetch() { RemoteValues::Get().FetchAndActivate({this, &ConfigService::Finish}); }

    void Finish() {
        // Set before the listeners are handed on, so that each of them finds IsUpdated true.
        done = true;
        // The exchange empties the list, so a listener is called once. They run from the next
        // frame, not inside the fetch's own callback.
        for (Action& listener : std::exchange(OnUpdated, {})) NextFrameCall::Add(std::move(listener));
    }

    bool done = false;
};

/// Stands in away from a mobile device, so that every reader gets its fallback.
class InvalidService final : public KeyValueService {
public:
    InvalidService() : KeyValueService("RemoteConfig update") {}

    const RemoteValues& Values() const override { throw Error("The key was not found: there is no remote service"); }
    bool isDone() const override { return true; }
};

// Makes the service on the first call, which on a mobile device also starts the update. Even a
// plain getter or IsUpdated can therefore set it going.
const std::shared_ptr<KeyValueService>& service() {
    auto& current = RunState<std::shared_ptr<KeyValueService>>();
    if (!current && Device().mobile) current = std::make_shared<ConfigService>();
    if (!current) current = std::make_shared<InvalidService>();
    return current;
}

// The getter runs inside the try, so an Error from its own checks gives the fallback just as a
// missing value does. Exceptions of other types pass through.
template <class T, class Getter>
T Get(const T& fallback, bool throwOnNotFound, Getter get) {
    try {
        return get(service()->Values());
    } catch (const Error&) {
        if (throwOnNotFound) throw;
        return fallback;
    }
}

}  // namespace

std::string GetString(std::string_view key, const std::string& fallback, bool throwOnNotFound) {
    return Get(fallback, throwOnNotFound, [key](const RemoteValues& values) { return values.GetString(key); });
}

int GetInt(std::string_view key, int fallback, bool throwOnNotFound) {
    return Get(fallback, throwOnNotFound, [key](const RemoteValues& values) {
        const std::int64_t number = values.GetInt64(key);
        // A value such as 3000000000 is refused here instead of being cut to a wrong int, and the
        // caller gets the fallback.
        if (!std::in_range<int>(number)) throw Error("The remote value {} does not fit 32 bits", key);
        return static_cast<int>(number);
    });
}

bool GetBool(std::string_view key, bool fallback, bool throwOnNotFound) {
    return Get(fallback, throwOnNotFound, [key](const RemoteValues& values) { return values.GetBool(key); });
}

Node GetDictionary(std::string_view key, const Node& fallback, bool throwOnNotFound) {
    return Get(fallback, throwOnNotFound, [key](const RemoteValues& values) {
        Node dictionary = Node::FromJson(values.GetString(key));
        if (!dictionary.IsMap()) throw Error("The remote value {} is not an object", key);
        return dictionary;
    });
}

void Update(const Action& callback) {
    // The list is emptied only once, in Finish; a callback added after that would never be called.
    if (IsUpdated()) return callback();
    service()->OnUpdated.push_back(callback);
}

bool IsUpdated() { return service()->isDone(); }

void UpdateWhileSceneLoading() { SceneLoaderBase::AddLoadable(service()); }

}  // namespace dentwell::Zelq::RemoteConfig
