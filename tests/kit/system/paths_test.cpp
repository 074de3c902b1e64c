#include <gtest/gtest.h>

#include "kit/system/paths.h"

TEST(PathsTest, NativePath) {
    struct Case {
        std::string game;
        std::string native;
    };
    const Case cases[] = {
        {"dat\\score.dat", "dat/score.dat"},
        {"model_object\\field_tree.mqo", "model_object/field_tree.mqo"},
        {"log.txt", "log.txt"},
        {"", ""},
        // 表 is 0x95 0x5C in Shift-JIS: its second byte is not a separator.
        {"dat\\\x95\x5C.dat", "dat/表.dat"},
    };
    for (const Case& c : cases) EXPECT_EQ(NativePath(c.game), c.native) << c.game;
}
