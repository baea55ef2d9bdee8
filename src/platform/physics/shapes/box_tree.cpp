/*
 * Wraps Bullet's dynamic bounding volume tree, with a pointer to each fixture held in a leaf and
 * handed back by the two searches. Insert gives out the leaf, which the caller passes to Cover
 * when the fixture moves and to Remove at the end. Cover leaves the tree's layout alone and counts
 * its moves, as Insert counts insertions; Balance and Resettle read those counts to decide how
 * much of the layout to mend.
 */
#include "platform/physics/shapes/box_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/shapes/bounds_maths.h"
#include "platform/physics/shapes/bullet_maths.h"

namespace dentwell::physics {
namespace {

constexpr float kRoomToMove = 0.3f;  // m
constexpr int kFewInsertions = 64;
constexpr int kLeavesJoinedBottomUp = 4;
constexpr int kLeavesResettledOnce = 100;  // for each that is resettled in one go

btDbvtVolume Volume(const Bounds& box) { return btDbvtVolume::FromCE(ToBullet(box.center), ToBullet(box.extents)); }

}  // namespace

BoxTree::BoxTree() : tree(std::make_unique<btDbvt>()) {}
BoxTree::~BoxTree() = default;

BoxTree::Leaf BoxTree::Insert(Fixture& fixture, const Bounds& box) {
    ++insertions;
    return tree->insert(Volume(box), &fixture);
}

void BoxTree::Remove(Leaf leaf) { tree->remove(leaf); }

void BoxTree::Cover(Leaf leaf, const Bounds& box) {
    if (leaf->volume.Contain(Volume(box))) return;
    // The leaf keeps its place and its branches are refitted: what a search finds depends on the leaves' boxes alone.
    leaf->volume = Volume(Grown(box, kRoomToMove));
    ++moves;
    // Climbs from the leaf and stops at the first branch whose box comes out the same, since the
    // branches above are made from that box and cannot change either.
    for (btDbvtNode* node = leaf->parent; node; node = node->parent) {
        btDbvtVolume merged;
        Merge(node->childs[0]->volume, node->childs[1]->volume, merged);
        if (!NotEqual(merged, node->volume)) break;
        node->volume = merged;
    }
}

void BoxTree::Balance() {
    // Removals do not lower the count. With 300 leaves a rebuild waits for 150 insertions, and
    // below 130 leaves for 64.
    if (insertions < std::max(kFewInsertions, tree->m_leaves / 2)) return;
    tree->optimizeTopDown(kLeavesJoinedBottomUp);
    insertions = 0;
}

void BoxTree::Resettle() {
    // With 10 moves and 250 leaves, 3 leaves are resettled: 1 + 250 / 100, rounded down. The other
    // 7 are not carried over.
    if (moves > 0) tree->optimizeIncremental(std::min(moves, 1 + tree->m_leaves / kLeavesResettledOnce));
    moves = 0;
}

void BoxTree::Within(const Bounds& region, std::vector<Fixture*>& found) const {
    const btDbvtVolume volume = Volume(region);
    const btDbvtNode* node = tree->m_root;
    if (!node || !Intersect(node->volume, volume)) return;
    // Each branch is tested before it is taken, and the first that meets the region is taken at once.
    for (;;) {
        if (node->isleaf()) {
            found.push_back(static_cast<Fixture*>(node->data));
        } else {
            const btDbvtNode *first = node->childs[0], *second = node->childs[1];
            const bool inFirst = Intersect(first->volume, volume), inSecond = Intersect(second->volume, volume);
            // The list is a member, so its storage lasts from one search to the next. It is empty
            // again on return, and two searches of one tree must not run at once.
            if (inFirst && inSecond) pending.push_back(second);
            if (inFirst || inSecond) {
                node = inFirst ? first : second;
                continue;
            }
        }
        if (pending.empty()) return;
        node = pending.back();
        pending.pop_back();
    }
}

void BoxTree::Along(Vec3 from, Vec3 to, std::vector<Fixture*>& found) const {
    struct Collector final : btDbvt::ICollide {
        explicit Collector(std::vector<Fixture*>& list) : found(list) {}
        void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Fixture*>(leaf->data)); }
        std::vector<Fixture*>& found;
    } collector(found);
    btDbvt::rayTest(tree->m_root, ToBullet(from), ToBullet(to), collector);
}

}  // namespace dentwell::physics
