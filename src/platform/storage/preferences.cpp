/*
 * Keeps settings in one map in memory, loaded from preferences.json when the store is made and
 * written back by a background writer. Setters build a changed copy of the whole map, and the
 * store marks itself dirty only if something differs. An end-of-frame hook hands the text to the
 * writer, whose outcomes are logged on a later call. When the store goes, it saves a last time and
 * waits for the disk.
 */
#include "platform/storage/preferences.h"

#include <utility>

#include "platform/core/error.h"
#include "platform/core/hook.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/scene/component.h"
#include "platform/storage/files.h"

namespace dentwell::Preferences {
namespace {

class Store {
public:
    Store() {
        Guarded("preferences", [this] { Load(); });
    }
    /// The last word is had here, after every `OnDestroy` of the run, and waits for the disk. What a failed write held
    /// is tried once more, for a disk that has room again by now.
    ~Store() {
        Save();
        writer.Finish();
        Report();
        if (!unwritten) return;
        // `Save` passes over an unchanged store, so the flag is set again to force the retry.
        dirty = true;
        Save();
        writer.Finish();
        Report();
    }

    const Node& Values() const { return values; }

    void Change(Node changed) {
        // Compared before the move empties `changed`, and or-ed in, so that setting an equal value
        // later cannot clear a change still waiting.
        dirty |= changed != values;
        values = std::move(changed);
    }

    // On the writer's thread, so that a frame that changes a preference does not wait for the disk.
    void Save() {
        // Comes before the early return, so that a failure is logged even when nothing new has
        // changed.
        Report();
        if (!std::exchange(dirty, false)) return;
        Guarded("preferences", [this] { writer.Write(values.ToJson(true) + "\n"); });
    }

    void FinishWriting() {
        writer.Finish();
        Report();
    }

private:
    void Load() {
        try {
            // A missing file counts as an empty object. One that holds, say, a list is set aside
            // like malformed text, and the empty map stays in use.
            const Node stored = Node::FromJson(Files::Read(file).value_or("{}"), file.filename().string());
            if (!stored.IsMap()) throw Error("it holds no object");
            values = stored;
        } catch (const Error& error) {
            Log::Warning("the preferences are damaged ({}); kept as {}", error.what(), Files::SetAside(file).string());
        }
    }

    void Report() {
        for (const std::optional<std::string>& failure : writer.TakeOutcomes()) {
            if (failure) Log::Error("preferences: {}", *failure);
            // The newest outcome wins: a success after a failure has written the whole map, so
            // nothing is left over.
            unwritten = failure.has_value();
        }
    }

    std::filesystem::path file = Files::DataFolder() / "preferences.json";
    Node values = Node::Map();
    bool dirty = false;
    bool unwritten = false;  // the last write failed
    Files::Writer writer{file};
};

const Node& Value(std::string_view key) { return RunState<Store>().Values()[key]; }

void Set(std::string_view key, Node value) { RunState<Store>().Change(All().With(key, std::move(value))); }

const Hook kFlush{Phase::EndOfFrame, "preferences", &Save};

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const Node& value = Value(key);
    // A stored 3000000000 gives the fallback instead of being cut down to an `int`.
    const bool fits = value.GetKind() == Node::Kind::Integer && std::in_range<int>(value.AsInt());
    return fits ? static_cast<int>(value.AsInt()) : fallback;
}

float GetFloat(std::string_view key, float fallback) { return Value(key).IsNumber() ? Value(key).AsFloat() : fallback; }

std::string GetString(std::string_view key, std::string_view fallback) {
    return Value(key).IsString() ? Value(key).AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }
bool HasKey(std::string_view key) { return All().Has(key); }
void DeleteKey(std::string_view key) { RunState<Store>().Change(All().Without(key)); }
void DeleteAll() { RunState<Store>().Change(Node::Map()); }
void Save() { RunState<Store>().Save(); }
void FinishWriting() { RunState<Store>().FinishWriting(); }
Node All() { return RunState<Store>().Values(); }

}  // namespace dentwell::Preferences
