#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace dentwell {

/// Keeps returned things for the next taker. `T` is a handle, usually a `Ref`; one that has died meanwhile is dropped.
template <class T>
class ObjectPool {
public:
    struct Rules {
        std::function<T()> create;
        std::function<void(T&)> onTake;
        std::function<void(T&)> onReturn;
        std::function<void(T&)> onDestroy;
        std::size_t startCapacity = 10;
        std::size_t maxKept = 10000;
    };

    ObjectPool() = default;
    explicit ObjectPool(Rules poolRules) : rules(std::move(poolRules)) { kept.reserve(rules.startCapacity); }

    T Take() {
        while (!kept.empty() && !kept.back()) kept.pop_back();
        if (kept.empty()) kept.push_back(rules.create());
        T item = std::move(kept.back());
        kept.pop_back();
        if (rules.onTake) rules.onTake(item);
        return item;
    }

    /// Returning a thing twice is harmless.
    void Return(T item) {
        for (const T& other : kept) {
            if (other == item) return;
        }
        if (rules.onReturn) rules.onReturn(item);
        if (kept.size() < rules.maxKept) {
            kept.push_back(std::move(item));
        } else if (rules.onDestroy) {
            rules.onDestroy(item);
        }
    }

private:
    Rules rules;
    std::vector<T> kept;
};

}  // namespace dentwell
