// How long each particle type lives and what removes it.
#include <cmath>

#include "effects/particle_types.h"
#include "particle_fixture.h"

namespace {

struct AgeCase {
    int32_t type;
    int frames;  // alive after this many frames, gone one frame later
};

// The "removed once count exceeds n" types: alive for n frames.
const AgeCase kAgeCases[] = {
    {2, 20},  {3, 12},  {5, 30},  {6, 48},  {7, 72},  {8, 60},  {9, 120}, {10, 120}, {11, 25}, {12, 48},
    {14, 40}, {15, 30}, {16, 120}, {17, 16}, {18, 25}, {19, 16}, {20, 120}, {21, 27}, {22, 72}, {23, 72},
    {24, 72}, {25, 96}, {26, 32}, {27, 60}, {28, 90}, {29, 160}, {30, 24}, {31, 40}, {32, 15}, {33, 15},
    {34, 12}, {35, 12}, {38, 16}, {39, 16}, {40, 16}, {43, 240}, {44, 210}, {45, 120}, {46, 120}, {53, 18},
    {54, 18}, {62, 20},
    // Type 1 goes when its count reaches 30, a frame before "exceeds 30" would.
    {1, 29},
};

TEST_F(ParticleTest, EachTypeLivesItsFramesAndGoesOnTheNext) {
    for (const AgeCase& c : kAgeCases) {
        SCOPED_TRACE(c.type);
        Particle* p = Make(c.type, 200.0f, 270.0f, 0.0f, 0.0f, 0, 0, ship_);
        ASSERT_NE(p, nullptr);
        Step(c.frames);
        EXPECT_TRUE(Alive(p));
        Step();
        EXPECT_FALSE(Alive(p));
        Particles().DestroyAll();
    }
}

TEST_F(ParticleTest, LifetimeFieldFollowsTheType) {
    const struct {
        int32_t type;
        uint16_t lifetime;
    } cases[] = {{1, 30}, {2, 20}, {26, 32}, {4, 9999}, {41, 9999}, {42, 9999},
                 {53, 1}, {54, 1}, {55, 1}, {62, 1}, {45, 120}};
    for (const auto& c : cases) {
        Particle* p = Make(c.type, 100.0f, 100.0f);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->lifetime, c.lifetime) << "type " << c.type;
    }
}

TEST_F(ParticleTest, ExplosionMarkerGoesAtTheEndOfItsTwentyFrameCycle) {
    // Type 55 is removed once count mod 20 exceeds 18, from any start count.
    const struct {
        int32_t start;
        int frames;
    } cases[] = {{0, 18}, {5, 13}, {25, 13}, {19, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        Particle* p = Make(55, 100.0f, 100.0f, 0.0f, 0.0f, c.start);
        Step(c.frames);
        EXPECT_TRUE(Alive(p));
        Step();
        EXPECT_FALSE(Alive(p));
    }
}

TEST_F(ParticleTest, RisingGlowGoesOnlyAboveTheTop) {
    // Never by age: a very old glow low on the field stays.
    Particle* old = Make(4, 100.0f, 2000.0f, 0.0f, 0.0f, 50000);
    Particle* p = Make(4, 100.0f, 100.0f);
    Step(3);
    // vy: -0.3 on the first frame, -8 - 0.3 on the second, then 0.3 more each frame.
    EXPECT_FLOAT_EQ(p->vy, -8.6f);
    EXPECT_NEAR(p->y, 100.0f - 0.3f - 8.3f - 8.6f, 1e-4);
    while (Alive(p)) {
        EXPECT_GE(p->y, -100.0f);
        Step();
    }
    EXPECT_LT(p->y, -100.0f);
    EXPECT_TRUE(Alive(old));
}

TEST_F(ParticleTest, FallingPieceGoesOnlyBelowTheBottom) {
    // param 12: vy = 1.4 + 0.2 * 3 = 2.0, vx = 0.01 * 5 - 0.03, from the second frame.
    Particle* p = Make(42, 100.0f, 600.0f, 0.0f, 0.0f, 0, 12);
    Step(2);
    EXPECT_FLOAT_EQ(p->vy, 2.0f);
    EXPECT_NEAR(p->vx, 0.02f, 1e-6);
    EXPECT_FLOAT_EQ(p->y, 602.0f);
    Step(19);
    EXPECT_TRUE(Alive(p));  // y = 640
    Step();
    EXPECT_FALSE(Alive(p));
}

TEST_F(ParticleTest, UnusedTypeNumbersGoAtOnceAndAreNeverDrawn) {
    for (int32_t type : {0, 13, 36, 47, 56, 63, 1000, -5}) {
        Particle* p = Make(type, 100.0f, 100.0f);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->layerMask, 0) << type;
        Step();
        EXPECT_FALSE(Alive(p)) << type;
    }
}

TEST(ParticleLayers, EveryLayerTypesAreInAllElevenPassesOthersInOne) {
    for (int32_t type = 0; type < 64; ++type) {
        const uint16_t mask = LayerMask(ParticleType(type).layer);
        if (type == 16 || type == 40)
            EXPECT_EQ(mask, 0x7FF) << type;
        else
            EXPECT_LE(__builtin_popcount(mask), 1) << type;
    }
    EXPECT_EQ(LayerMask(ParticleType(1).layer), 1 << 1);
    EXPECT_EQ(LayerMask(ParticleType(5).layer), 1 << 6);
    EXPECT_EQ(LayerMask(ParticleType(41).layer), 1 << 9);
    EXPECT_EQ(LayerMask(ParticleType(44).layer), 1 << 10);
}

}  // namespace
