// An enemy's death: counters, items, points and explosion by kind, the
// silent death, and the item drop patterns with their random draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/play_state.h"
#include "objects/enemies/enemy_drops.h"
#include "objects/tasks/game_math.h"
#include "enemy_fixture.h"

namespace enemytest {
namespace {

using DeathTest = EnemyTest<3>;

// One kill and what it must leave behind. The particle types are compared as a whole list, so
// their order counts as well as their number.
struct RewardCase {
    EnemyKind kind;
    bool silent;
    int32_t points;  // added to both score pairs
    int items;
    std::vector<int32_t> particles;
};

TEST_F(DeathTest, KillPaysByKindUnlessSilentAndAlwaysExplodes) {
    const RewardCase cases[] = {
        {EnemyKind::kKedama1, false, 1000, 1, {21}},
        {EnemyKind::kCrow1, false, 3000, 1, {21}},
        {EnemyKind::kGhost1, false, 6000, 2, {22}},
        {EnemyKind::kOoKedama1, false, 5000, 4, {23}},
        {EnemyKind::kTengu2, false, 10000, 8, {23}},
        {EnemyKind::kDummy1, false, 5000, 4, {53, 54, 55}},
        // A familiar pays nothing and drops nothing but still bursts.
        {EnemyKind::kFamiliar, false, 0, 0, {53, 54, 55}},
        {EnemyKind::kWebFamiliar, false, 0, 0, {}},
        {EnemyKind::kElf2Generator, false, 0, 0, {}},
        {EnemyKind::kTengu1, true, 0, 0, {23}},
        {EnemyKind::kFamiliar, true, 0, 0, {53, 54, 55}},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        PlayState = PlayStateRecord{};
        // Starts 1000 short of the carry into scoreHigh. A 1000-point kill must give high 1 and
        // low 0, a 10000-point kill high 1 and low 9000, and a kill without points must leave both
        // untouched.
        PlayState.scoreLow = 99999000;
        List(kListItem).DestroyAll();
        List(kListParticle).DestroyAll();
        StandIn& e = Foe(c.kind, 200.0f, 150.0f);
        e.Kill(c.silent);
        const int32_t total = 99999000 + c.points;
        EXPECT_EQ(PlayState.scoreHigh, total / 100000000);
        EXPECT_EQ(PlayState.scoreLow, total % 100000000);
        EXPECT_EQ(PlayState.stageScoreLow, c.points);
        // Being counted does not depend on being paid: a familiar killed aloud adds no points yet
        // still raises both counters.
        EXPECT_EQ(PlayState.enemiesDestroyed, c.silent ? 0 : 1);
        EXPECT_EQ(PlayState.enemiesDestroyedAll, c.silent ? 0 : 1);
        EXPECT_EQ(static_cast<int>(Items().size()), c.items);
        EXPECT_EQ(PlayState.itemsSpawned, c.items);
        EXPECT_EQ(ParticleTypes(), c.particles);
        EXPECT_TRUE(e.alive) << "the caller removes the enemy";
        // Kill leaves the enemy in its list, so it is removed by hand before the next row.
        e.Destroy(1);
    }
}

TEST_F(DeathTest, TheLingeringPuffStartsOnAWholeCycle) {
    std::vector<int32_t> starts;
    for (int i = 0; i < 40; ++i) {
        // Leaves only the coming kill's particles in the list, so each round adds a single start
        // value and the total of 40 holds.
        List(kListParticle).DestroyAll();
        StandIn& e = Foe(EnemyKind::kFamiliar, 100.0f, 100.0f);
        e.Kill(false);
        e.Destroy(1);
        List(kListParticle).ForEach([&](Task& t) {
            const Particle& p = static_cast<Particle&>(t);
            if (p.type == 55) starts.push_back(p.count);
        });
    }
    ASSERT_EQ(starts.size(), 40u);
    for (int32_t s : starts) {
        EXPECT_EQ(s % 20, 0);
        EXPECT_LE(s, 100);
    }
    // The start must vary between kills; a constant multiple of 20 would pass the checks above.
    EXPECT_NE(*std::min_element(starts.begin(), starts.end()), *std::max_element(starts.begin(), starts.end()));
}

TEST_F(DeathTest, AFullParticlePoolSkipsTheExplosionButNotTheRewards) {
    FillUntil(kListParticle, 1);
    StandIn& e = Foe(EnemyKind::kFamiliar, 100.0f, 100.0f);
    // No draw at all: the random start of the puff is taken only once a particle has its node.
    EXPECT_EQ(DrawsMadeBy([&] { e.Kill(false); }), 0);
    EXPECT_EQ(PlayState.enemiesDestroyed, 1);
    // The familiar pays no points and drops nothing, so the 1000 points and the single item below
    // come from this second kill alone.
    StandIn& k = Foe(EnemyKind::kKedama1, 100.0f, 100.0f);
    k.Kill(false);
    EXPECT_EQ(PlayState.scoreLow, 1000);
    EXPECT_EQ(Items().size(), 1u);
}

struct DropCase {
    int32_t pattern;
    int itemsWithRoom;
    // For example, pattern 3 scatters 8 items at 3 draws each, 24 in all. Pattern 110 draws 6
    // angles first, then 3 for each of its 6 items, again 24.
    int drawsWithRoom;     // one variant per item, two placements per scattered item
    int drawsWithoutRoom;  // the pair's tilt and the bosses' angles come first
};

TEST_F(DeathTest, DropPatternsPlaceTheirItemsAndDrawOnlyWhatTheyPlace) {
    const DropCase cases[] = {
        {0, 1, 1, 0},      {1, 2, 3, 1},       {2, 4, 12, 0},  {3, 8, 24, 0},  {4, 16, 48, 0},
        {5, 32, 96, 0},    {110, 6, 24, 6},    {111, 12, 48, 12}, {6, 0, 0, 0}, {109, 0, 0, 0},
        {-1, 0, 0, 0},     {112, 0, 0, 0},
    };
    // The dropper lives in the particle list, so clearing and filling the item list neither
    // destroys it nor lets it take up an item's node.
    Character& at = *Spawn<Character>(List(kListParticle), 200.0f, 100.0f);
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        List(kListItem).DestroyAll();
        EXPECT_EQ(DrawsMadeBy([&] { DropItems(at, c.pattern); }), c.drawsWithRoom);
        EXPECT_EQ(static_cast<int>(Items().size()), c.itemsWithRoom);
        List(kListItem).DestroyAll();
        FillUntil(kListItem, 1);
        EXPECT_EQ(DrawsMadeBy([&] { DropItems(at, c.pattern); }), c.drawsWithoutRoom);
        List(kListItem).DestroyAll();
    }
    // Room for two items only: a ring of four places two and draws for two.
    List(kListItem).DestroyAll();
    // A list with one node counted free is already full, so a count of 3 leaves room for two
    // items, at 3 draws each.
    FillUntil(kListItem, 3);
    EXPECT_EQ(DrawsMadeBy([&] { DropItems(at, 2); }), 6);
}

TEST_F(DeathTest, ThePairLeansBothWaysAndRingsBurstOutwards) {
    Character& at = *Spawn<Character>(List(kListParticle), 200.0f, 100.0f);
    // Draws the tilt ahead of the drop, then seeds again so that DropItems gets the same value.
    // This works only while the tilt is the first draw of pattern 1.
    SeedRandom(5);
    const float m = RandomSigned() * 3.14159f;
    SeedRandom(5);
    DropItems(at, 1);
    std::vector<Item*> pair = Items();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0]->x, 200.0f - 20.0f * SinF(m));
    EXPECT_EQ(pair[0]->y, 100.0f - 10.0f * CosF(m));
    EXPECT_EQ(pair[1]->x, 200.0f + 20.0f * SinF(m));
    EXPECT_EQ(pair[1]->y, 100.0f + 10.0f * CosF(m));
    for (Item* i : pair) {
        EXPECT_EQ(i->scattering, 0);
        EXPECT_EQ(i->vy, -1.6f);
        EXPECT_LE(i->variant, 7);
    }
    List(kListItem).DestroyAll();
    DropItems(at, 3);
    const std::vector<Item*> ring = Items();
    ASSERT_EQ(ring.size(), 8u);
    for (size_t j = 0; j < ring.size(); ++j) {
        // Eight directions an eighth of a turn apart, set half a step off centre: item 0 flies at
        // about -2.75 radians, item 7 at +2.75. Angle 0 is straight down, since sine gives x and
        // cosine gives y.
        const float angle = (static_cast<float>(j) - 3.5f) * 0.7853975f;
        EXPECT_EQ(ring[j]->scattering, 1);
        EXPECT_EQ(ring[j]->vx, 5.0f * SinF(angle));
        EXPECT_EQ(ring[j]->vy, 5.0f * CosF(angle));
        // Within the ring's reach, on the side it flies to.
        EXPECT_LE(std::fabs(ring[j]->x - 200.0f), 24.0f);
        EXPECT_LE(std::fabs(ring[j]->y - 100.0f), 12.0f);
        // The sideways offset and the sideways speed must share a sign, or the offset be zero, so
        // no item crosses the centre on its way out.
        EXPECT_GE((ring[j]->x - 200.0f) * SinF(angle), 0.0f);
    }
}

}  // namespace
}  // namespace enemytest
