#pragma once

#include <cstdlib>
#include <span>
#include <vector>

#include "framework/utils/utils.h"

namespace dentwell::Zelq {

/// A list that deals out its elements in a shuffled round, so that none comes twice before all have come.
template <class T>
class RandomList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    /// Shuffles first when the list has grown or shrunk by two or more. An empty list gives the default value.
    T Get() {
        const int count = static_cast<int>(this->size());
        if (count == 0) return T{};
        if (std::abs(last_shuffled - count) >= 2) {
            Utils::ShuffleThis(*this);
            last_shuffled = count;
            position = 0;
        }
        position = (position + 1) % count;
        return (*this)[position];
    }

    void ForceShuffle() { last_shuffled = kNeverShuffled; }
    int index() const { return position; }

private:
    static constexpr int kNeverShuffled = -3;

    int last_shuffled = kNeverShuffled;
    int position = 0;
};

}  // namespace dentwell::Zelq
