#pragma once

#include <memory>
#include <vector>

#include "platform/core/maths.h"

struct btDbvt;
struct btDbvtNode;

namespace dentwell::physics {

struct Fixture;

/// Finds fixtures by their boxes. Only those that move cost anything.
class BoxTree {
public:
    using Leaf = btDbvtNode*;

    BoxTree();
    ~BoxTree();

    Leaf Insert(Fixture& fixture, const Bounds& box);
    void Remove(Leaf leaf);
    /// Grows or moves the leaf's box, with room to spare, unless it already holds this one. The leaf keeps its place.
    void Cover(Leaf leaf, const Bounds& box);
    /// Rebuilds the tree when it has doubled, since a row of props goes in as one long branch.
    void Balance();
    /// After leaves have moved, puts a few of them back among their neighbours, so that branches stay small.
    void Resettle();

    // Both add to the list, in no particular order.
    void Within(const Bounds& region, std::vector<Fixture*>& found) const;
    void Along(Vec3 from, Vec3 to, std::vector<Fixture*>& found) const;

private:
    std::unique_ptr<btDbvt> tree;
    mutable std::vector<const btDbvtNode*> pending;
    int insertions = 0;
    int moves = 0;  // of leaves that kept their places, since the last resettling
};

}  // namespace dentwell::physics
