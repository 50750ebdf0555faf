#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "engine/visual/TrailPoints.h"

using Engine::TrailPoint;
using Engine::TrailPoints;

// Samples added at the new end and dropped from the old one in any mix, with trails short
// enough to stay inside and long enough to move out (and wrap round either place), hold what a
// plain double-ended queue holds, in the same order, and a cleared trail starts over.
TEST(TrailPointsTest, HoldWhatAQueueHoldsThroughGrowthWrapAndClear) {
    std::mt19937 rng(11);
    TrailPoints points;
    std::deque<TrailPoint> reference;
    for (int step = 0; step < 20000; ++step) {
        const unsigned roll = rng() % 100;
        // Long stretches that grow past the inside room, then shrink back.
        const bool growing = (step / 500) % 2 == 0;
        if (step % 4999 == 4998) {
            points.clear();
            reference.clear();
        } else if (!reference.empty() && roll < (growing ? 35u : 65u)) {
            points.pop_front();
            reference.pop_front();
        } else {
            const TrailPoint p{{static_cast<float>(step), 0.5f, -1}, static_cast<float>(roll)};
            points.push_back(p);
            reference.push_back(p);
        }
        ASSERT_EQ(points.size(), reference.size());
        ASSERT_EQ(points.empty(), reference.empty());
        if (!reference.empty()) {
            ASSERT_EQ(points.front().position, reference.front().position) << "step " << step;
            ASSERT_EQ(points.back().position, reference.back().position) << "step " << step;
        }
        if (step % 97 == 0) {
            size_t i = 0;
            for (const TrailPoint& p : points) {
                ASSERT_EQ(p.position, reference[i].position);
                ASSERT_EQ(p.age, reference[i].age);
                ++i;
            }
            ASSERT_EQ(i, reference.size());
        }
    }
}
