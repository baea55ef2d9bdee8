#pragma once

#include <any>
#include <map>
#include <string>

#include "platform/core/run_state.h"

namespace dentwell::Zelq {

/// Values of any type by key, for the length of the run.
class BufferManager {
public:
    static void SetVar(const std::string& key, std::any value) { Buffer()[key] = std::move(value); }
    static void RemoveVar(const std::string& key) { Buffer().erase(key); }

    /// The default when the key is absent or holds another type.
    template <class T>
    static T GetVar(const std::string& key, T defVar = {}) {
        const auto found = Buffer().find(key);
        const T* value = found == Buffer().end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? *value : defVar;
    }

private:
    static std::map<std::string, std::any>& Buffer() { return RunState<BufferManager>().buffer; }

    std::map<std::string, std::any> buffer;
};

}  // namespace dentwell::Zelq
