// The field bounds rule: removed beyond 128 pixels only while moving away,
// always beyond the outer limits, never through the top before y = -512.
#include <gtest/gtest.h>

#include "objects/tasks/field_bounds.h"

namespace {

struct BoundsCase {
    float x, y, vx, vy;
    bool inside;
};

TEST(FieldBounds, BordersAreStrictAndDependOnTheDirection) {
    const BoundsCase cases[] = {
        {210, 270, 0, 0, true},
        // Left: 128 beyond, moving away.
        {-128.0f, 270, -1, 0, true},
        {-128.5f, 270, -1, 0, false},
        {-128.5f, 270, 0, 0, true},
        {-300.0f, 270, 1, 0, true},
        // Right.
        {548.0f, 270, 1, 0, true},
        {548.5f, 270, 1, 0, false},
        {600.0f, 270, -1, 0, true},
        // Bottom.
        {210, 668.0f, 0, 1, true},
        {210, 668.5f, 0, 1, false},
        {210, 700.0f, 0, -1, true},
        // Top: no near limit, even moving up.
        {210, -400.0f, 0, -1, true},
        {210, -512.0f, 0, -1, true},
        {210, -600.0f, 0, 1, false},
        // Outer limits, whatever the velocity.
        {-512.5f, 270, 1, 0, false},
        {932.5f, 270, -1, 0, false},
        {932.0f, 270, 0, 0, true},
        {210, 1052.0f, 0, -1, true},
        {210, 1052.5f, 0, -1, false},
    };
    for (const BoundsCase& c : cases) {
        EXPECT_EQ(InBounds(c.x, c.y, c.vx, c.vy), c.inside)
            << "at (" << c.x << ", " << c.y << ") moving (" << c.vx << ", " << c.vy << ")";
    }
}

}  // namespace
