// The graphics table (colour, layers, radius) and the absorb value.
#include "objects/bullets/eshot_fixture.h"
#include "objects/bullets/eshot_graphics.h"

namespace {

// Expected table row for one graphic number. The noHit flag and the radius are independent:
// graphic 2 has noHit 1 with radius 1.8, while graphic 3 has noHit 0 with radius 0.
struct GraphicCase {
    uint16_t graphic;
    uint8_t colourA, colourB, noHit;
    // Indexed by the kLayer constants; kLayerShadowMarked is the last slot, so graphic 222 with
    // {6, 3, 5, 2} gives 2 there.
    uint8_t layers[4];
    double radius;
};

TEST(EShotGraphicTable, Sample) {
    const GraphicCase cases[] = {
        {0, 0, 0, 1, {0, 0, 0, 0}, 0.0},       {2, 0, 1, 1, {0, 0, 0, 0}, 1.8},
        {3, 0, 0, 0, {0, 0, 0, 0}, 0.0},       {101, 1, 0, 0, {9, 5, 0, 0}, 1.6},
        {112, 0, 0, 0, {7, 3, 0, 0}, 3.2},     {114, 0, 1, 0, {5, 2, 0, 0}, 4.8},
        {119, 1, 0, 0, {3, 1, 0, 0}, 6.4},     {125, 0, 0, 0, {0, 0, 0, 0}, 0.0},
        {203, 0, 0, 0, {8, 4, 0, 0}, 3.0},     {206, 0, 0, 0, {0, 0, 0, 0}, 0.0},
        {207, 1, 0, 0, {4, 1, 0, 0}, 5.0},     {214, 0, 1, 0, {9, 5, 0, 0}, 1.8},
        {222, 0, 1, 0, {6, 3, 5, 2}, 3.2},     {231, 1, 0, 0, {7, 4, 6, 3}, 3.2},
        {238, 0, 0, 0, {5, 2, 4, 1}, 4.0},     {242, 0, 1, 0, {9, 6, 8, 5}, 1.8},
        {251, 1, 0, 0, {6, 3, 0, 0}, 3.5},     {307, 0, 1, 0, {7, 4, 0, 0}, 2.8},
        {321, 1, 0, 0, {1, 1, 0, 0}, 18.0},    {404, 0, 1, 0, {7, 3, 0, 0}, 3.2},
        {411, 1, 0, 0, {8, 4, 0, 0}, 3.0},     {422, 0, 1, 0, {7, 4, 6, 3}, 3.2},
        {423, 0, 0, 0, {0, 0, 0, 0}, 0.0},
    };
    for (const GraphicCase& c : cases) {
        const EShotGraphicInfo info = EShotGraphic(c.graphic);
        // The checks below do not stop the loop, so the trace is what ties a failure to its
        // graphic.
        SCOPED_TRACE(c.graphic);
        EXPECT_EQ(info.colourA, c.colourA);
        EXPECT_EQ(info.colourB, c.colourB);
        EXPECT_EQ(info.noHit, c.noHit);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(info.layers[i], c.layers[i]) << "layer " << i;
        // Compared as doubles to within a few units in the last place, so a radius stored as a
        // float (1.8f, say) would fail.
        EXPECT_DOUBLE_EQ(info.radius, c.radius);
    }
}

TEST_F(EShotTest, BulletTakesItsGraphicsValuesOrGivenLayers) {
    // 222 has four different layer values, so reading the wrong slot shows up.
    EShotDesc d = Desc(1, 2, 3, 4, 7, 222);
    d.hold = 9;
    EShot* b = InitEShot(TakeEShot(), d, true, nullptr);
    EXPECT_EQ(b->colourB, 1);
    EXPECT_EQ(b->layers[kLayerShadowMarked], 2);
    EXPECT_EQ(b->holdFrames, 9);
    EXPECT_EQ(b->grazed, 0);
    EXPECT_DOUBLE_EQ(b->HitRadius(), 3.2);
    // Slots 0 and 3 differ from the table's 6 and 2, so the checks pass only if the given array
    // wins.
    const uint8_t own[4] = {1, 2, 3, 4};
    EShot* c = InitEShot(TakeEShot(), d, false, own);
    EXPECT_EQ(c->layers[0], 1);
    EXPECT_EQ(c->layers[3], 4);
}

TEST_F(EShotTest, AbsorbValue) {
    struct Row {
        uint16_t graphic;
        int32_t absorbKind;
        // These are selectors, not factors: difficulty 0 multiplies by 2, 3 by 0.7 and 4 by 0.5;
        // character 0 multiplies by 1, 1 by 0.75 and 2 by 2.
        uint16_t difficulty, character;
        uint16_t value;
    };
    // trunc(radius / 3.2 * base * difficulty * character * 1.2 * 3.5), at least 1.
    const Row rows[] = {
        {101, 1, 2, 0, 84},     // 0.5 * 40 * 4.2
        {101, 5, 0, 2, 1},      // kind 5 is always 1
        {0, 1, 2, 0, 1},        // no radius: 0 becomes 1
        {113, 4, 5, 1, 11},     // 1.5 * 2.5 (no difficulty factor) * 0.75 * 4.2 = 11.8
        {321, 7, 0, 2, 18900},  // 5.625 * 200 * 2 * 2 * 4.2
        {251, 3, 3, 1, 36},     // 1.09375 * 15 * 0.7 * 0.75 * 4.2 = 36.18
        {203, 9, 4, 0, 98},     // 0.9375 * 50 * 0.5 * 4.2 = 98.4
    };
    for (const Row& r : rows) {
        // Set before the bullet is made and its value read. SetUp puts both globals back for the
        // next fixture test, so nothing is restored here.
        PlayState.difficulty = r.difficulty;
        PlayState.character = r.character;
        EShotDesc d = Desc(0, 0, 0, 0, 0, r.graphic);
        d.absorbKind = r.absorbKind;
        // No frame is run, so the bullets of all rows stay in the list until TearDown destroys it.
        EXPECT_EQ(Make(d)->AbsorbValue(), r.value) << "graphic " << r.graphic << " kind " << r.absorbKind;
    }
}

}  // namespace
