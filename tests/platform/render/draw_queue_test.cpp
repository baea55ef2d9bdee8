/*
 * Fills a queue with draws of differing bias, distance and size and checks the order in which
 * sorting leaves them.
 */
#include <gtest/gtest.h>

#include "platform/render/draw_queue.h"
#include "platform/render/gpu/gpu_cache.h"
#include "platform/render/material.h"

namespace dentwell {
namespace {

TEST(DrawQueueOrder, WhatLiesOnTheGroundWithABiasComesBeforeItAndTheRestFromTheFrontWithFlatGroundLast) {
    // A higher bias goes first whatever the distance: 3 at distance 30 comes before 1 at 10. Among
    // equals the nearer leads, yet wide ground waits until the end, so the street at 4 follows the
    // house at 60.
    struct Case {
        const char* name;
        int depthBias;
        float distance;
        float halfWidth;
        float halfHeight = 1;
    };
    // In the order they must be drawn.
    const std::vector<Case> cases{
        {"a road marking", 3, 30, 0.2f},
        {"a small slab", 1, 10, 5},
        {"a paving slab", 1, 40, 80},
        {"a tile too small to be ground", 0, 3, 0.5f, 0.1f},
        {"a crate", 0, 8, 0.5f},
        {"a house", 0, 60, 6},
        {"the terrain under all of them", 0, 20, 90},
        {"a pavement", 0, 5, 60, 0.1f},
        {"a street", 0, 4, 100, 0},
    };
    // Sized once, as the draws keep pointers into it, by which they are also told apart below.
    std::vector<Material> materials(cases.size());
    GpuCache cache;
    DrawQueue queue(cache);
    // Queued back to front, so a sort that did nothing would fail.
    for (std::size_t i = cases.size(); i-- > 0;) {
        materials[i].depthBias = cases[i].depthBias;
        SurfaceDraw draw{.material = &materials[i], .distance = cases[i].distance};
        draw.bounds.extents = {cases[i].halfWidth, cases[i].halfHeight, cases[i].halfWidth};
        queue.opaque.push_back(draw);
    }
    queue.Sort();
    ASSERT_EQ(queue.opaque.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(queue.opaque[i].material, &materials[i]) << cases[i].name;
}

}  // namespace
}  // namespace dentwell
