// Hue colour: the channel ramps around the circle.
#include <gtest/gtest.h>

#include "app/menus/hue_color.h"

namespace {

TEST(HueColorTest, RunsRoundTheHueCircle) {
    struct Case {
        int a;
        KitColor expected;
    };
    const Case cases[] = {
        {0, 0x00FF00},    {100, 0x64FF00},  {256, 0xFFFF00},  {512, 0xFF0000},
        {768, 0xFF00FF},  {900, 0x7B00FF},  {1000, 0x1700FF}, {1024, 0x0000FF},
        {1280, 0x00FFFF}, {1536, 0x00FF00}, {3 * 1536 + 100, 0x64FF00},
        {-1436, 0x64FF00},  // a wrapped counter still lands on the circle
    };
    for (const Case& c : cases) EXPECT_EQ(HueColor(c.a), c.expected) << c.a;
}

}  // namespace
