#include <gtest/gtest.h>

#include "stage/dialogue_portraits.h"

namespace {

// Every speaker of the dialogues has her face; the expression digits that
// hide the plate show the first faces; groups without a portrait show none.
TEST(DialoguePortraits, GroupAndExpressionPickTheCell) {
    struct Case {
        uint8_t group, expression;
        bool shown;
        int x, y;
    };
    const Case cases[] = {
        {1, 0, true, 0, 0},          // Tessaly, calm
        {1, 3, true, 720, 0},        // Tessaly, beaten
        {2, 1, true, 1200, 0},       // Pelliwen, smiling: the row's second speaker
        {0, 2, true, 1440, 900},     // Sollvane, fierce
        {8, 7, true, 960, 1500},     // the unknown voice, plate hidden: face 0
        {13, 8, true, 240, 900},     // Brevalle, plate hidden: face 1
        {11, 9, true, 480, 600},     // Haskett, plate hidden: face 2
        {6, 5, true, 0, 1200},       // Lavirre with an unknown digit: face 0
        {9, 0, false, 0, 0},         // the fairy
        {14, 0, false, 0, 0},        // the crow
        {16, 0, false, 0, 0},        // past the table (a damaged record)
        {255, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        PortraitCell cell{-1, -1};
        ASSERT_EQ(DialoguePortrait(c.group, c.expression, &cell), c.shown) << int(c.group);
        if (!c.shown) continue;
        EXPECT_EQ(cell.x, c.x) << int(c.group) << " " << int(c.expression);
        EXPECT_EQ(cell.y, c.y) << int(c.group) << " " << int(c.expression);
    }
}

}  // namespace
