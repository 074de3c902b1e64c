// Beams: what a generator lays and when (whole length at once, whips, the
// spacing, the graze pattern, a full list), its warm-up, duration and
// shutdown, turning, and how segments move, shape themselves and leave.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "objects/bullets/eshot_fixture.h"
#include "objects/tasks/field_bounds.h"
#include "objects/tasks/game_math.h"
#include "objects/beams/plaser.h"
#include "objects/beams/plaser_generator.h"

namespace {

// Set in a segment's noHit while that segment cannot hit. Other bits share the field, so tests
// mask it unless they expect the whole value.
constexpr uint8_t kBit0 = 0x01;
// Angles start at straight down and grow towards the right. With y growing downwards a step moves
// by (sin, cos) of the angle, the reverse of the usual order.
constexpr float kDown = 0.0f, kRight = 1.570795f, kUp = 3.14159f;

// Works on the stage's own generator and beam lists. Tests either run whole frames or call
// GeneratorStep alone, which shows segments where they were laid, before their first move.
class BeamTest : public EShotTest {
protected:
    TaskList& Beams() { return stage_.lists[kListBeam]; }
    TaskList& Generators() { return stage_.lists[kListBeamGenerator]; }

    PLaserGenerator& Make(float x, float y, float angle, int32_t duration, uint16_t warmUp, float speed,
                          int32_t mode, int32_t type = 0, uint8_t follow = kBeamFixed, float turn = 0.0f) {
        PLaserGenerator* g = CreateBeamGenerator(x, y, angle, duration, warmUp, speed, mode, type, follow, turn);
        EXPECT_NE(g, nullptr);
        return *g;
    }
    // The stage's order: the generator pass first, then the beam list's pass.
    void Frame(int n = 1) {
        // The order matters for the expected positions: a segment laid in this frame is also moved
        // in it, so one laid at y 590 with speed 3 stands at 593 afterwards.
        for (int i = 0; i < n; ++i) {
            StepGenerators(Generators());
            UpdateAll(Beams());
        }
    }
    // Gives the segments in list order, the earliest laid first. For a streaming beam the front is
    // therefore the far end and the back is the one nearest the source. The pointers are a
    // snapshot, so take a new one after a step that may remove segments.
    std::vector<PLaser*> Segments() {
        std::vector<PLaser*> out;
        Beams().ForEach([&](Task& t) { out.push_back(static_cast<PLaser*>(&t)); });
        return out;
    }
    // Takes a plain function pointer, so the lambdas passed in cannot capture. An empty list
    // passes, so callers have to make sure that segments exist.
    bool AllSegments(bool (*test)(const PLaser&)) {
        bool all = true;
        for (PLaser* s : Segments()) all = all && test(*s);
        return all;
    }
};

TEST_F(BeamTest, CreationSetsTheFieldsColoursAndASpeedForAStillBeam) {
    struct Case {
        int32_t type;
        float speed, expectedSpeed;
        uint8_t colourA, colourB;
    };
    // A speed whose size is below 0.001 is replaced by 10, whatever its sign: 0.0009 and -0.0009
    // are replaced, while 0.001 and -3 are kept. Types 0 and 4 set colourA, 1 and 5 set colourB,
    // and 2 and 7 set neither.
    const Case cases[] = {
        {0, 5.0f, 5.0f, 1, 0},       {1, -3.0f, -3.0f, 0, 1},     {4, 0.0f, 10.0f, 1, 0},
        {5, 0.0009f, 10.0f, 0, 1},   {7, -0.0009f, 10.0f, 0, 0},  {2, 0.001f, 0.001f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PLaserGenerator& g = Make(100.0f, 50.0f, 0.3f, 90, 40, c.speed, kBeamStream, c.type, kBeamTurning, 0.01f);
        EXPECT_EQ(g.speed, c.expectedSpeed);
        EXPECT_EQ(g.colourA, c.colourA);
        EXPECT_EQ(g.colourB, c.colourB);
        EXPECT_EQ(g.count, 0);
        EXPECT_EQ(g.shutdownCounter, 0);
        EXPECT_EQ(g.shutdownLength, 30);
        EXPECT_EQ(g.segmentCounter, 0u);
        EXPECT_EQ(g.lastSegment, nullptr);
        EXPECT_EQ(g.layers[0] | g.layers[1] | g.layers[2] | g.layers[3], 0);
        EXPECT_EQ(Beams().LiveCount(), 0) << "nothing is laid before the first step";
    }
    // The generators made by the loop still hold places in the list and would make the count of 99
    // fail early.
    Generators().DestroyAll();
    for (int i = 0; i < 99; ++i) ASSERT_NE(CreateBeamGenerator(0, 0, 0, 1, 0, 1, kBeamWhip, 0, 0, 0), nullptr);
    EXPECT_EQ(CreateBeamGenerator(0, 0, 0, 1, 0, 1, kBeamWhip, 0, 0, 0), nullptr) << "99 at most";
}

// Traces the chain by hand: the first segment lies at 20 + 570 = 590. For types 0 and 1 the 48th
// is at 590 - 47 * 12 = 26, 6 from the source. Type 4 has the wider spacing and already stops at
// 38, 18 from the source, with 47 segments.
TEST_F(BeamTest, AStreamingBeamIsLaidAlongItsWholeLengthInItsFirstStep) {
    struct Case {
        int32_t mode, type;
        size_t segments;  // from 40 beyond the bottom edge back to within the spacing of the source
        float newestY;
    };
    // Straight down from y 20: the edge is 530 away, the first segment at 570;
    // then every 12 pixels (whatever the family) until one lies within the spacing.
    const Case cases[] = {{kBeamStream, 0, 48, 26.0f}, {kBeamStreamFree, 1, 48, 26.0f}, {kBeamStream, 4, 47, 38.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Beams().DestroyAll();
        Generators().DestroyAll();
        PLaserGenerator& g = Make(210.0f, 20.0f, kDown, 100, 0, 4.0f, c.mode, c.type);
        ASSERT_TRUE(GeneratorStep(g));
        const std::vector<PLaser*> s = Segments();
        ASSERT_EQ(s.size(), c.segments);
        EXPECT_FLOAT_EQ(s.front()->y, 590.0f);
        EXPECT_NEAR(s.back()->y, c.newestY, 1e-3);
        EXPECT_EQ(g.lastSegment, s.back());
        EXPECT_EQ(g.segmentCounter, c.segments);
        // The newest mark must sit on the last segment alone; each one laid earlier lost it when
        // its successor came.
        for (size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(s[i]->grazed, i % 6 == 0 ? 1 : 0) << "every sixth comes grazed, segment " << i;
            EXPECT_EQ(s[i]->noHit, i + 1 == s.size() ? kBeamNewestSegment : 0) << i;
            EXPECT_EQ(s[i]->generator, &g);
        }
    }
}

TEST_F(BeamTest, AWhipGrowsFromItsSourceOneSegmentAtATime) {
    PLaserGenerator& g = Make(100.0f, 100.0f, kRight, 200, 0, 6.0f, kBeamWhip, 7);
    Frame();
    std::vector<PLaser*> s = Segments();
    ASSERT_EQ(s.size(), 1u) << "laid at the source, within the spacing";
    // The age offset is the generator's step count at laying, already 1 in the first step.
    EXPECT_EQ(s[0]->ageOffset, 1);
    EXPECT_FLOAT_EQ(s[0]->baseSpeed, 6.0f);
    EXPECT_EQ(s[0]->grazed, 1) << "every fourth comes grazed";
    EXPECT_EQ(s[0]->noHit & kBit0, 0) << "a whip's segment can hit from its first frame";
    EXPECT_EQ(s[0]->noHit & kAttackPersists, kAttackPersists) << "the newest survives the ship";
    // Until the whip's head is more than 18 out (family 1) nothing more is
    // laid; then the next goes 12 behind it.
    for (int frame = 2; frame < 100; ++frame) {
        ASSERT_TRUE(GeneratorStep(g));
        // Leaves before the beam pass, so both segments are still where the laying step saw them
        // and the gap is exactly 12. One more update could change it, as segments move at their
        // own speeds.
        if (Segments().size() > 1) break;
        UpdateAll(Beams());
    }
    s = Segments();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_GT(s[0]->x - g.x, 18.0f);
    EXPECT_NEAR(s[0]->x - s[1]->x, 12.0f, 1e-3);
    // The later segment takes over the older count, so it joins the whip at the head's stage of
    // acceleration instead of starting slowly and falling behind.
    EXPECT_EQ(s[1]->ageOffset, g.count);
    EXPECT_EQ(s[0]->noHit, 0) << "no longer the newest";
    EXPECT_EQ(s[1]->grazed, 0);
}

TEST_F(BeamTest, WhipSegmentsAccelerateByTheirAgeAtLaying) {
    struct Case {
        int32_t ageOffset;
        std::vector<float> speeds;  // in units of the base speed, after frames 1, 2, 3, ...
    };
    // Speed is a tenth of the base plus 0.015 for each frame of age: offset 30 gives 0.1 + 31 *
    // 0.015 = 0.565 after one frame. The ramp ends when the age reaches 60, so offset 58 stays at
    // 0.985 and never gets to 1, while offset 60 has full speed from its first update.
    const Case cases[] = {
        {0, {0.115f, 0.130f, 0.145f}},
        {30, {0.565f, 0.58f}},
        {58, {0.985f, 0.985f}},
        {60, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ageOffset);
        Beams().DestroyAll();
        PLaser* s = Spawn<PLaser>(Beams(), 7, nullptr, kBeamWhip, 100.0f, 100.0f, 4.0f, kDown, uint8_t{0},
                                  std::vector<uint8_t>(4, 0).data());
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->speed, 0.4f) << "a tenth of the base speed until its first update";
        s->ageOffset = c.ageOffset;
        for (float expected : c.speeds) {
            UpdateAll(Beams());
            EXPECT_NEAR(s->speed, expected * 4.0f, 1e-5);
            EXPECT_NEAR(s->vy, s->speed, 1e-5) << "without a generator it flies on";
        }
    }
    // Laid while the generator shuts down: no age, one segment per step.
    PLaserGenerator& g = Make(200.0f, 50.0f, kDown, 0, 0, 8.0f, kBeamWhip, 0);
    // Removes the segment left by the last case, so that the only one in the list is the
    // generator's.
    Beams().DestroyAll();
    Frame();
    ASSERT_EQ(Segments().size(), 1u);
    EXPECT_EQ(g.shutdownCounter, 1);
    EXPECT_EQ(Segments()[0]->ageOffset, 0);
    // With age 0 the first update gives 0.1 + 0.015 of the base speed, 0.92 here.
    EXPECT_NEAR(Segments()[0]->speed, 0.115f * 8.0f, 1e-5);
}

// With no duration the first step is already shutdown step 1. Steps 1 to 30 each return true and
// lay one segment, the 30th also lets go of the segments, and the 31st returns false.
TEST_F(BeamTest, DurationZeroShutsDownAtOnceAndGoesInTheThirtyFirstStep) {
    // Upward, so that no segment reaches a bound that removes it.
    PLaserGenerator& g = Make(210.0f, 500.0f, kUp, 0, 0, 4.0f, kBeamStreamFree, 1);
    for (int step = 1; step <= 30; ++step) {
        ASSERT_TRUE(GeneratorStep(g)) << step;
        EXPECT_EQ(g.shutdownCounter, step);
        EXPECT_EQ(Beams().LiveCount(), step) << "one segment per step while shutting down";
        UpdateAll(Beams());
    }
    EXPECT_FALSE(GeneratorStep(g)) << "the 31st step ends it";
    // Segments outlive their generator here, so their pointers to it must be cleared before it
    // goes.
    for (PLaser* s : Segments()) EXPECT_EQ(s->generator, nullptr) << "released in the step before";
}

// A mode 4 beam with warmUp 80, one frame at a time: a thin harmless line
// for 49 steps, widening over the next 30 from a tenth, every segment able
// to hit from the step in which warmUp falls to 5.
TEST_F(BeamTest, WarmUpIsAThinHarmlessLineThenWidens) {
    PLaserGenerator& g = Make(210.0f, 20.0f, kDown, 1000, 80, 2.0f, kBeamStream, 0);
    for (int step = 1; step <= 90; ++step) {
        Frame();
        SCOPED_TRACE(step);
        // warmUp falls by one in each step and stops at 0, so step 49 leaves 31, step 50 leaves 30
        // and step 75 leaves 5.
        ASSERT_EQ(g.warmUp, std::max(80 - step, 0));
        const std::vector<PLaser*> s = Segments();
        // The beam has its full length even while it is a guide line; this also keeps the checks
        // over all segments from passing on an empty list.
        ASSERT_GT(s.size(), 40u);
        const PLaser& far = *s.front();  // d is measured before the frame's move
        // The width factor grows with the distance from the source, from 0.8 at the source to 2.0
        // at 750 pixels; 570 away it is 0.8 + 0.912 = 1.712. The velocity is subtracted to get
        // back to the position that the segment was shaped at.
        const float v = 0.8f + Distance(g.x, g.y, far.x - far.vx, far.y - far.vy) * 1.2f / 750.0f;
        if (step <= 49) {
            EXPECT_TRUE(AllSegments([](const PLaser& p) { return (p.noHit & kBit0) != 0; }));
            EXPECT_NEAR(far.widthScale, 0.1f * v, 1e-4);
        } else if (step < 75) {
            // The factor is scaled by the widening steps done so far: at step 65 a v of 1.8 gives
            // 15 * 1.8 / 30 = 0.9. At step 50 the product is 0, so the floor of 0.1 keeps the line
            // visible.
            EXPECT_NEAR(far.widthScale, std::max(static_cast<float>(step - 50) * v / 30.0f, 0.1f), 1e-4);
            EXPECT_NE(far.noHit & kBit0, 0) << "laid during the guide line, still harmless";
        } else {
            EXPECT_TRUE(AllSegments([](const PLaser& p) { return (p.noHit & kBit0) == 0; }));
            if (step >= 80) {
                EXPECT_NEAR(far.widthScale, v, 1e-4);
            }
        }
        // Brightness uses the same factor but is capped at 1. This far out v is above 1, so full
        // brightness is expected while the width keeps the larger value.
        EXPECT_NEAR(far.brightness, std::min(v, 1.0f), 1e-4);
    }
}

TEST_F(BeamTest, ShutdownNarrowsAndDimsTheBeamWhichTurnsHarmlessAfterAFifth) {
    PLaserGenerator& g = Make(210.0f, 500.0f, kUp, 5, 0, 3.0f, kBeamStreamFree, 1);
    // The five frames of the duration leave the shutdown counter at 0; the sixth frame makes it 1.
    Frame(5);
    ASSERT_EQ(g.shutdownCounter, 0);
    for (int counter = 1; counter <= 30; ++counter) {
        Frame();
        SCOPED_TRACE(counter);
        ASSERT_EQ(g.shutdownCounter, counter);
        // In the last step the segments are released and no longer shaped by the generator, so the
        // formulas below stop applying.
        if (counter == 30) break;
        const float f = static_cast<float>(counter) / 30.0f;
        const PLaser& s = *Segments().front();
        // Width and brightness fall together in a straight line: at counter 15 both are one half.
        EXPECT_FLOAT_EQ(s.widthScale, 1.0f - f);
        EXPECT_FLOAT_EQ(s.brightness, 1.0f - f);
        // The comparison is strict: at counter 6 the fraction is exactly a fifth and the beam can
        // still hit; from counter 7 it cannot.
        EXPECT_EQ((s.noHit & kBit0) != 0, f > 0.2f);
    }
    // Counter 30: every segment let go, flying on as an ordinary bullet.
    const std::vector<PLaser*> s = Segments();
    ASSERT_FALSE(s.empty());
    for (PLaser* p : s) {
        EXPECT_EQ(p->generator, nullptr);
        EXPECT_EQ(p->noHit & kBeamNewestSegment, 0);
        EXPECT_NEAR(p->vy, -3.0f, 1e-5);
    }
    EXPECT_EQ(g.lastSegment, nullptr);
    Frame();
    EXPECT_EQ(Generators().LiveCount(), 0);
    EXPECT_EQ(Beams().LiveCount(), static_cast<int>(s.size())) << "mode 5 flies on";
}

// The counterpart of the test before: a mode 4 segment without a generator is removed in the next
// beam pass, which comes in the same frame as the release. The generator itself lasts one step
// longer.
TEST_F(BeamTest, AStreamingBeamOfModeFourGoesWithItsGenerator) {
    PLaserGenerator& g = Make(210.0f, 20.0f, kDown, 5, 0, 3.0f, kBeamStream, 0);
    Frame(35);  // 5 running, 30 shutting down
    EXPECT_EQ(g.shutdownCounter, 30);
    EXPECT_EQ(Beams().LiveCount(), 0) << "removed in the frame its generator lets go";
    EXPECT_EQ(Generators().LiveCount(), 1);
    Frame();
    EXPECT_EQ(Generators().LiveCount(), 0);
}

TEST_F(BeamTest, StopGeneratorStartsTheShutdownButKeepsARunningOne) {
    PLaserGenerator& g = Make(210.0f, 20.0f, kDown, 1000, 0, 3.0f, kBeamStream, 0);
    Frame(3);
    StopGenerator(g);
    // The call sets the counter to 1 by itself, without a step, so the four frames that follow
    // bring it to 5. A second call must not set it back, or the beam would widen again.
    EXPECT_EQ(g.shutdownCounter, 1);
    Frame(4);
    EXPECT_EQ(g.shutdownCounter, 5);
    StopGenerator(g);
    EXPECT_EQ(g.shutdownCounter, 5);
}

TEST_F(BeamTest, ATurningGeneratorSwingsTheWholeBeam) {
    PLaserGenerator& g = Make(210.0f, 270.0f, kDown, 1000, 0, 4.0f, kBeamStreamFree, 1, kBeamTurning, 0.02f);
    for (int step = 1; step <= 40; ++step) {
        Frame();
        // The turn is applied within the step, so after the first frame the angle is already 0.02;
        // after 40 frames it is 0.8.
        EXPECT_NEAR(g.angle, 0.02f * step, 1e-5);
        for (PLaser* s : Segments()) {
            EXPECT_EQ(s->angle, g.angle);
            // Every segment stands on the generator's current line.
            const float along = (s->x - g.x) * SinF(g.angle) + (s->y - g.y) * CosF(g.angle);
            // The offset at right angles to the beam's direction (sin, cos), which is zero for a
            // segment exactly on the line.
            const float across = (s->x - g.x) * CosF(g.angle) - (s->y - g.y) * SinF(g.angle);
            // The tolerance is one percent of the distance along the beam, but at least 0.01,
            // because a small error in the angle moves a far segment further than a near one.
            EXPECT_NEAR(across, 0.0f, 0.01f * std::max(1.0f, along));
        }
    }
}

// A turning beam swings its far end out of the field; segments there are
// removed only while moving away from it and more than 128 pixels out, or
// beyond the outer limits.
TEST_F(BeamTest, SegmentsBeyondTheFieldLeaveOnlyWhileMovingAway) {
    struct Case {
        float x, y, vx, vy;
        bool stays;
    };
    // The 128 limit is strict: -128 stays and -129 goes. Heading back towards the field saves a
    // segment at x -300. At y -400 one still moving up stays as well, so the top edge is more
    // generous, but at -600 it is past the outer limit and goes even while returning.
    const Case cases[] = {
        {-128.0f, 200.0f, -5.0f, 0.0f, true},   {-129.0f, 200.0f, -5.0f, 0.0f, false},
        {-300.0f, 200.0f, 5.0f, 0.0f, true},    {600.0f, 200.0f, -5.0f, 0.0f, true},
        {600.0f, 200.0f, 5.0f, 0.0f, false},    {200.0f, 700.0f, 0.0f, -5.0f, true},
        {200.0f, -400.0f, 0.0f, -5.0f, true},   {200.0f, -600.0f, 0.0f, 5.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Beams().DestroyAll();
        // The angle takes x before y because 0 points down. The segment is spawned one move short
        // of the tested point, and its speed of 5 matches the length of each velocity, so the
        // single update brings it there.
        const float angle = Atan2F(c.vx, c.vy);
        PLaser* s = Spawn<PLaser>(Beams(), 5, nullptr, kBeamStreamFree, c.x - c.vx, c.y - c.vy, 5.0f, angle,
                                  uint8_t{0}, std::vector<uint8_t>(4, 0).data());
        ASSERT_NE(s, nullptr);
        UpdateAll(Beams());
        EXPECT_EQ(Beams().LiveCount(), c.stays ? 1 : 0);
    }
}

TEST_F(BeamTest, ANewestSegmentThatGoesStartsAFreshChain) {
    PLaserGenerator& g = Make(210.0f, 20.0f, kDown, 1000, 0, 3.0f, kBeamStreamFree, 1);
    Frame();
    const int laid = Beams().LiveCount();
    PLaser* newest = g.lastSegment;
    ASSERT_NE(newest, nullptr);
    newest->Destroy(1);  // as the support's circle would absorb it
    // Destroying the newest segment clears the generator's pointer at once. Otherwise the next
    // step would measure its spacing from a segment that is gone.
    EXPECT_EQ(g.lastSegment, nullptr);
    Frame();
    // With 48 laid, 47 remain after the loss and a full chain of 48 is added, 95 in all. The old
    // segments are not counted as part of the new chain.
    EXPECT_EQ(Beams().LiveCount(), 2 * laid - 1) << "the whole length again from beyond the edge";
    // The survivors fill the indices below laid - 1, so this is the first segment of the new
    // chain, laid at 590 and moved once by 3.
    EXPECT_NEAR(Segments()[laid - 1]->y, 590.0f + 3.0f, 1e-3);
}

TEST_F(BeamTest, AFullBeamListEndsTheStepAndTheNextStartsAgain) {
    std::vector<uint8_t> layers(4, 0);
    // Spawn returns null when the list has no free node, which ends the loop.
    while (Spawn<PLaser>(Beams(), 0, nullptr, kBeamStreamFree, 0.0f, 0.0f, 0.0f, 0.0f, uint8_t{0}, layers.data()))
        ;
    EXPECT_EQ(Beams().LiveCount(), 2999);
    PLaserGenerator& g = Make(210.0f, 20.0f, kDown, 1000, 0, 3.0f, kBeamStream, 0);
    // A full list does not end the generator: the step still returns true and leaves it as if
    // nothing had been laid, ready to try again.
    EXPECT_TRUE(GeneratorStep(g));
    EXPECT_EQ(g.lastSegment, nullptr);
    EXPECT_EQ(g.segmentCounter, 0u);
    Segments().back()->Destroy(1);
    // One node free: the first segment of the chain, and the list is full again.
    EXPECT_TRUE(GeneratorStep(g));
    // One segment was laid, but the chain broke at the next. The pointer is cleared so that the
    // following step starts again from beyond the edge and does not continue a broken chain.
    EXPECT_EQ(g.lastSegment, nullptr);
    EXPECT_EQ(g.segmentCounter, 1u);
    EXPECT_FLOAT_EQ(Segments().back()->y, 590.0f);
    EXPECT_EQ(Segments().back()->noHit, 0) << "a successor was tried for it";
}

TEST_F(BeamTest, RadiusAndAbsorbValueFollowTheFamilyAndWidth) {
    std::vector<uint8_t> layers(4, 0);
    for (int32_t type : {0, 1, 4, 5, 7}) {
        PLaser* s = Spawn<PLaser>(Beams(), type, nullptr, kBeamStreamFree, 0.0f, 0.0f, 1.0f, 0.0f, uint8_t{0},
                                  layers.data());
        ASSERT_NE(s, nullptr);
        // All radii are taken at half width: 3 for types below 4 and 6 for the others. The absorb
        // value is the same for both groups.
        s->widthScale = 0.5f;
        EXPECT_DOUBLE_EQ(s->HitRadius(), type < 4 ? 3.0 : 6.0) << type;
        EXPECT_EQ(s->AbsorbValue(), 1);
    }
}

}  // namespace
