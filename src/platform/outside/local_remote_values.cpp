/*
 * Holds one JSON object of values in memory and answers the typed getters from it. Activate fills
 * it from the cache file, while FetchAndActivate goes through FetchFromSource to Accept, which
 * puts the new object in force and writes the cache for a later run. Both are routines on the
 * outside host that let a frame pass before they work. The time in lastFetch ties them together:
 * it spaces out the fetches and keeps the cache from replacing fetched values.
 */
#include "platform/content/content_files.h"
#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/net/web_request.h"
#include "platform/outside/outside_host.h"
#include "platform/outside/remote_values.h"
#include "platform/storage/files.h"

namespace dentwell {

namespace {

constexpr std::string_view kFileName = "remote-config.json";
constexpr float kDefaultTimeout = 60;                    // seconds
constexpr float kDefaultMinimumInterval = 12 * 60 * 60;  // seconds

struct LocalRemoteSettings {
    std::string url;

    void Describe(Fields& fields) { fields.Optional("url", url); }
};

const DeviceSection<LocalRemoteSettings> kSection{"remoteConfig"};

Node ParseValues(std::string_view json) {
    Node values = Node::FromJson(json, kFileName);
    // The getters look values up by key, so an array or a lone scalar is refused before it can
    // replace the values in force.
    if (!values.IsMap()) throw Error("{} is not an object", kFileName);
    return values;
}

/// Serves one JSON object: the data folder's file, else the answer of an address, else the file that ships.
class LocalRemoteValues final : public RemoteValues {
public:
    void SetFetchSettings(float timeoutSeconds, float intervalSeconds) override {
        timeout = timeoutSeconds > 0 ? timeoutSeconds : kDefaultTimeout;
        // Unlike the timeout, 0 is kept here: it lets every fetch go to the source.
        minimumInterval = intervalSeconds;
    }

    void Activate(Action done) override { OutsideHost().StartRoutine(ActivateCached(std::move(done))); }
    void FetchAndActivate(FetchCallback done) override { OutsideHost().StartRoutine(Fetch(std::move(done))); }

    std::string GetString(std::string_view key) const override {
        const Node& value = values[key];
        // GetBool and GetInt64 parse this text, so a JSON number 1 and the string "1" read alike.
        return value.IsNull() ? "" : value.IsString() ? value.AsString() : value.ToJson();
    }

    bool GetBool(std::string_view key) const override {
        const std::string text = ToLower(GetString(key));
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0" || text.empty()) return false;
        throw Error("The remote value {} is not a boolean", key);
    }

    std::int64_t GetInt64(std::string_view key) const override {
        const std::string text = GetString(key);
        if (text.empty()) return 0;
        if (const auto number = ParseInt(text)) return *number;
        throw Error("The remote value {} is not a whole number", key);
    }

private:
    static std::filesystem::path CacheFile() { return Files::CacheFolder() / kFileName; }

    Routine ActivateCached(Action done) {
        co_await NextFrame();
        try {
            // Once a fetch has succeeded in this run, the cache must not put older values back. A
            // broken file throws before the assignment, which leaves the values as they were.
            if (const auto cached = Files::Read(CacheFile()); cached && !lastFetch) values = ParseValues(*cached);
        } catch (const std::exception& error) {
            Log::Warning("The cached remote values are ignored: {}", error.what());
        }
        // Reached after a missing or broken cache too, so the caller is not left waiting.
        done();
    }

    Routine Fetch(FetchCallback done) {
        co_await NextFrame();
        std::optional<std::string> failure;
        try {
            // A call within the interval fetches nothing and still reports success. A failed fetch
            // does not set lastFetch, so it does not hold back the next attempt.
            if (!lastFetch || Time::UnscaledNow() - *lastFetch >= minimumInterval) co_await FetchFromSource();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        done(failure);
    }

    Routine FetchFromSource() {
        // Checked before any source, so an unreachable network fails the fetch even when the data
        // folder has the file.
        if (!Device().reachable) throw Error("the network is not reachable");
        std::optional<std::string> json = Files::Read(Files::DataFolder() / kFileName);
        if (const std::string& url = RunState<LocalRemoteSettings>().url; !json && !url.empty()) {
            WebRequest request(url, {}, timeout);
            co_await Until([&request] { return request.Poll(); });
            // A failed request ends the fetch; the shipped file stands in only when no address is
            // set.
            if (!request.Succeeded()) throw Error("{}", request.ErrorText());
            json = request.Body();
        }
        if (!json) json = Content::ReadFile(kFileName);
        // With no source at all, the fetch succeeds with an empty object, and all keys become
        // absent.
        Accept(ParseValues(json.value_or("{}")));
    }

    void Accept(const Node& fetched) {
        // Set before the comparison, so that an unchanged answer also starts the interval anew.
        lastFetch = Time::UnscaledNow();
        if (fetched == values) return;
        values = fetched;
        try {
            // The values are already in force, so a failed write is only logged and does not fail
            // the fetch.
            Files::WriteAtomically(CacheFile(), values.ToJson());
        } catch (const std::exception& error) {
            Log::Warning("The remote values cannot be cached: {}", error.what());
        }
    }

    Node values;
    std::optional<float> lastFetch;  // unscaled seconds
    float timeout = kDefaultTimeout;
    float minimumInterval = kDefaultMinimumInterval;
};

}  // namespace

RemoteValues& RemoteValues::Get() { return RunState<LocalRemoteValues>(); }

}  // namespace dentwell
