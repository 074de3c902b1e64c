// Particles and leaves drawn from the generated pictures: which layer pass
// draws what, the invisible ages and types, and the blend left behind.
#include "effects/autumn_particle.h"
#include "effects/particle_types.h"
#include "particle_picture_fixture.h"

namespace {

// Draws particles and leaves into the field picture and counts the pixels that differ from a plain
// ground, so visibility is tested without stored reference images. A particle is placed at a
// chosen age, the field is cleared, one or all layer passes draw, and ChangedPixels decides: more
// than 20 means shown, exactly 0 means hidden. The passes draw the whole list, so it is emptied
// between particle cases.
constexpr KitColor kGround = 0x404040;

// The count is the age the particle starts at, so a visible frame can be picked without stepping
// to it.
struct LayerCase {
    int32_t type, count, param;
};

TEST_F(ParticlePictureTest, EachTypeShowsOnlyInItsLayerPassesAndLeavesBlendNone) {
    const LayerCase cases[] = {
        {1, 5, 0},  {3, 3, 0},  {4, 20, 0}, {5, 8, 0},   {8, 10, 0},  {16, 11, 0},
        {40, 5, 0}, {41, 5, 3}, {43, 60, 0}, {45, 30, 0}, {62, 10, 0},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        Particle* p = Place(c.type, c.count, c.param);
        ASSERT_NE(p, nullptr);
        // Bit n stands for pass n. Types 16 and 40 have all eleven bits set, so they must show in
        // every pass.
        const uint16_t mask = LayerMask(ParticleType(c.type).layer);
        for (int layer = 0; layer <= 10; ++layer) {
            ClearField(kGround);
            DrawParticleLayer(Particles(), layer);
            const int changed = ChangedPixels(kGround);
            if (mask & (1 << layer))
                EXPECT_GT(changed, 20) << "layer " << layer;
            else
                EXPECT_EQ(changed, 0) << "layer " << layer;
            // Blend none afterwards: a plain rectangle lands exactly.
            DrawRectangle(0, 0, 4, 4, MakeColor(200, 100, 50), true);
            // A blend left on would mix in the ground: at half strength the red 200 over 64 would
            // come out near 132.
            const std::string after = FieldPixels();
            ASSERT_GE(after.size(), 4u);
            // The cast matters where char is signed, since the byte 200 would read as -56.
            EXPECT_EQ(static_cast<unsigned char>(after[0]), 200);
            EXPECT_EQ(static_cast<unsigned char>(after[1]), 100);
            EXPECT_EQ(static_cast<unsigned char>(after[2]), 50);
        }
        Particles().DestroyAll();
    }
}

TEST_F(ParticlePictureTest, InvisibleAgesAndTypesDrawNothing) {
    // For type 20, count 47 gives sqrt(141) = 11.87, cut to 11 and still shown; count 48 gives
    // exactly 12 and is dark.
    const struct {
        int32_t type, count;
        bool visible;
    } cases[] = {
        // The hit burst shows while trunc(sqrt(3 count)) <= 11, then stays dark.
        {20, 1, true}, {20, 47, true}, {20, 48, false}, {20, 120, false},
        {30, 23, true}, {30, 24, false},
        {32, 3, false}, {33, 3, false}, {53, 3, false}, {54, 3, false}, {55, 3, false},
        // Falling pieces are fully transparent above y = 20 (placed below).
        {41, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " count " << c.count);
        Particle* p = Place(c.type, c.count);
        ASSERT_NE(p, nullptr);
        ClearField(kGround);
        DrawAllPasses();
        if (c.visible)
            EXPECT_GT(ChangedPixels(kGround), 20);
        else
            EXPECT_EQ(ChangedPixels(kGround), 0);
        // Drawn again higher up without an update, so only the position has changed, not the age.
        p->y = 10.0f;
        ClearField(kGround);
        DrawAllPasses();
        if (c.type == 41) {
            EXPECT_EQ(ChangedPixels(kGround), 0) << "above y = 20";
        }
        Particles().DestroyAll();
    }
}

TEST_F(ParticlePictureTest, BurstLeafHidesForAThirdOfItsCycle) {
    TaskList leaves(4, sizeof(AutumnParticle));
    ASSERT_TRUE(CreateLeaf(leaves, 1, 37, 0));
    auto& leaf = *static_cast<AutumnParticle*>(leaves.Sentinel()->next);
    // A new leaf starts at brightness 0; clearing the fade leaves the cycle as the only thing that
    // can hide it.
    leaf.fadeIn = 0;
    // The samples fit a cycle of 300 frames with the last 100 hidden: 350 falls on 50 and shows,
    // 9899 falls on 299 and does not.
    const struct {
        int32_t time;
        bool visible;
    } cases[] = {{100, true}, {150, true}, {200, false}, {299, false}, {350, true}, {9899, false}};
    for (const auto& c : cases) {
        leaf.time = c.time;
        ClearField(0);
        DrawLeaves(leaves);
        if (c.visible)
            EXPECT_GT(ChangedPixels(0), 20) << c.time;
        else
            EXPECT_EQ(ChangedPixels(0), 0) << c.time;
    }
}

}  // namespace
