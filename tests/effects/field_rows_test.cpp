// Rows of the field: the fill at set-up, new rows joining seamlessly as the
// ground scrolls, scenery from the object map with its random scatter, the
// event row, and the scenery kept far to near.
#include <cmath>

#include "field_fixture.h"
#include "objects/tasks/game_math.h"

namespace fieldtest {
namespace {

TEST_F(FieldTest, TheFillCoversTheViewAndNothingMovesAtSpeedZero) {
    ASSERT_TRUE(Setup(0, {}, {Place(2, 6, 0, 500)}));
    // From -500 in steps of one row to past the draw distance and one row more.
    const std::vector<float> filled = SegmentDepths();
    ASSERT_EQ(filled.size(), 8u);
    EXPECT_FLOAT_EQ(filled.front(), -500.0f);
    EXPECT_FLOAT_EQ(filled.back(), -500.0f + 7 * kRow);
    EXPECT_EQ(CountObjects(6), 8) << "one stall per row";
    const float rowZ = field.rowZ;
    Step(300);
    EXPECT_EQ(SegmentDepths(), filled) << "no row spawned after the fill";
    EXPECT_EQ(field.rowZ, rowZ);
    EXPECT_EQ(CountObjects(6), 8);
}

TEST_F(FieldTest, NewRowsJoinTheLastWithoutGapOrOverlapWhateverTheSpeed) {
    // The speed changes on the way: rows made at one speed must still meet
    // those made at another.
    ASSERT_TRUE(Setup(7, {Cmd(kCameraSpeed, 15, 1, 100), Cmd(kCameraSpeed, 3, 1, 150), Cmd(kCameraSpeed, 40, 1, 30)},
                      {Place(2, 6, 0, 0)}));
    for (int frame = 0; frame < 700; ++frame) {
        Step();
        const std::vector<float> z = SegmentDepths();
        ASSERT_FALSE(z.empty());
        for (size_t i = 1; i < z.size(); ++i)
            ASSERT_NEAR(z[i] - z[i - 1], kRow, 0.01f) << "frame " << frame << ", segment " << i;
        // Rows reach past the draw distance, and leave once wholly behind.
        ASSERT_GE(z.back() + kRow, field.farZ + 50.0f);
        ASSERT_GE(z.front() + kRow, -500.0f);
    }
    // Each row's stall stands at its row's start.
    const std::vector<float> z = SegmentDepths();
    int stalls = 0;
    for (const FieldObject& o : field.objects) {
        if (!o.active) continue;
        ++stalls;
        const bool onARow = std::any_of(z.begin(), z.end(), [&](float r) { return std::fabs(r - o.z) < 0.01f; });
        EXPECT_TRUE(onARow) << "stall at " << o.z;
    }
    EXPECT_GT(stalls, 5);
}

TEST_F(FieldTest, EventRecordsAppearOnlyInTheRowAfterTheEvent) {
    ASSERT_TRUE(Setup(25, {}, {Place(2, 6, 0, 0), Place(102, 1, 300, 200)}));
    EXPECT_EQ(CountObjects(1), 0) << "no event before the stage script's";
    Step(40);
    EXPECT_EQ(CountObjects(1), 0);
    field.eventRow = 1;
    int spawnedAt = -1;
    for (int frame = 0; frame < 100 && spawnedAt < 0; ++frame) {
        Step();
        if (CountObjects(1) > 0) spawnedAt = frame;
    }
    ASSERT_GE(spawnedAt, 0);
    EXPECT_EQ(CountObjects(1), 1);
    EXPECT_EQ(field.eventRow, 0);
    Step(60);  // the rows after it are plain again
    EXPECT_EQ(CountObjects(1), 1);
}

TEST_F(FieldTest, OnlyTheRowsOwnBaseAndRealModelsArePlaced) {
    // Records of another base, an event record without an event, model 0
    // and an unknown model place nothing, wherever they stand in the map.
    ASSERT_TRUE(Setup(0, {},
                      {Place(3, 1, 0, 0), Place(2, 6, 10, 0), Place(102, 6, 0, 0), Place(2, 0, 0, 0),
                       Place(2, 9, 0, 0), Place(1, 6, 0, 0), Place(2, 6, 20, 0)}));
    EXPECT_EQ(ActiveObjectCount(field), 16) << "two stalls in each of the 8 rows";
    for (const FieldObject& o : field.objects)
        if (o.active) {
            EXPECT_TRUE(o.x == 10.0f || o.x == 20.0f);
        }
}

// What each object model's scatter draws from the generator, and where it
// puts the object: replays depend on the number of draws.
struct Jitter {
    int objectModel;
    int draws;
};

TEST_F(FieldTest, EachObjectModelScattersWithItsOwnDraws) {
    for (const Jitter j : {Jitter{1, 1}, Jitter{2, 2}, Jitter{3, 1}, Jitter{4, 1}, Jitter{5, 1}, Jitter{6, 0}}) {
        SCOPED_TRACE(j.objectModel);
        ReleaseField(field);
        field = FieldBackground{};
        // One object: a set-up that fills rows without scenery, then one row.
        ASSERT_TRUE(Setup(0));
        field.objectMap = {Place(2, j.objectModel, 100, 40, 50.0f, 2.0f)};
        SeedRandom(99);
        SpawnRow(field, false);
        const int after = Random(1000000);
        SeedRandom(99);
        for (int i = 0; i < j.draws; ++i) Random(100);
        EXPECT_EQ(after, Random(1000000)) << "draws";

        ASSERT_EQ(ActiveObjectCount(field), 1);
        const FieldObject& o = field.objects[0];
        const ObjectModelRecord& e = ObjectModels[j.objectModel - 1];
        EXPECT_EQ(o.model, e.model);
        EXPECT_EQ(o.kind, e.kind);
        EXPECT_EQ(o.rotZ, e.rotZ);
        SeedRandom(99);
        const float rowStart = field.rowZ - kRow + 40.0f + kRow;  // the row's start + the record's z
        switch (e.jitterMode) {
            case 3:
                EXPECT_EQ(o.z, rowStart + 50.0f * RandomSigned());
                break;
            case 5: {
                const float r = 50.0f * static_cast<float>(Random(100)) / 100.0f;
                const float a = RandomSigned() * 3.14159f;
                EXPECT_EQ(o.x, 100.0f + r * SinF(a));
                EXPECT_EQ(o.z, rowStart + r * CosF(a));
                break;
            }
            case 10:
                EXPECT_EQ(o.rotY, e.rotY + 50.0f * RandomSigned());
                EXPECT_EQ(o.z, rowStart);
                break;
            default:
                EXPECT_EQ(o.x, 100.0f);
                EXPECT_EQ(o.z, rowStart);
                EXPECT_EQ(o.scale, 2.0f);
                break;
        }
    }
}

TEST_F(FieldTest, SceneryStaysSortedFarToNearAndLeavesBehindTheCamera) {
    std::vector<ObjectMapRecord> map;
    for (int i = 0; i < 12; ++i) map.push_back(Place(2, 1 + i % 6, -600.0f + 100.0f * i, 60.0f * i, 80.0f));
    ASSERT_TRUE(Setup(9, {Cmd(kCameraX, 300, 1, 400)}, map));
    for (int frame = 0; frame < 700; ++frame) {
        Step();
        bool freeSeen = false;
        for (int i = 0; i < kFieldObjectSlots; ++i) {
            const FieldObject& o = field.objects[i];
            if (!o.active) {
                freeSeen = true;
                continue;
            }
            ASSERT_FALSE(freeSeen) << "frame " << frame << ": a free slot before an object";
            // Gone once behind the camera (after the first rows' burst, at most
            // a frame late when it took the slot of one that went).
            if (frame > 60) {
                ASSERT_GE(o.z, -50.0f - 9.0f) << "left behind the camera";
            }
            if (i > 0) {
                ASSERT_LE(static_cast<int>(ObjectDistance(field, o) - ObjectDistance(field, field.objects[i - 1])), 0)
                    << "frame " << frame << ", slot " << i;
            }
        }
    }
    EXPECT_GT(ActiveObjectCount(field), 50);
}

TEST_F(FieldTest, BillboardsTurnToTheCameraYaw) {
    ASSERT_TRUE(Setup(3, {Cmd(kCameraYaw, 20, 1, 10)}, {Place(2, 2, 0, 0, 30.0f)}));
    Step(12);
    for (const FieldObject& o : field.objects)
        if (o.active) {
            EXPECT_EQ(o.rotY, field.yaw);
        }
    EXPECT_NEAR(field.yaw, 20.0f * 3.14159f / 180.0f, 1e-5f);
}

TEST_F(FieldTest, AFullSceneryArrayDropsNewObjects) {
    std::vector<ObjectMapRecord> map(80, Place(2, 6, 0, 0));
    ASSERT_TRUE(Setup(0, {}, map));
    EXPECT_EQ(ActiveObjectCount(field), kFieldObjectSlots) << "8 rows of 80 would be 640";
}

}  // namespace
}  // namespace fieldtest
