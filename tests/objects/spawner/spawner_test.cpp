/*
 * Encodes spawn records into the binary table format, loads them and steps the table frame by
 * frame to check which records run, when and in what order. The table's cursor is the shared
 * state: it holds the index of the next record, moves on as records are consumed and becomes -1 at
 * the end. Later tests hand single records or whole steps to a host that notes the calls it gets,
 * first without lists and then with real notice and banner lists.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "objects/spawner/spawner.h"
#include "objects/spawner/spawner_host.h"
#include "objects/tasks/task_list.h"
#include "stage/global_info.h"
#include "stage/information.h"
#include "stage/stage_data_guarded_bytes.h"

namespace {

// Writes the lowest byte first, whatever the byte order of the machine: 0x01020304 becomes 04 03
// 02 01. Negative fields arrive here cast to unsigned and keep their two's complement bits.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The record must come to exactly 32 bytes: kind and frame take 8, the id and its padding 4, the
// four values from x to difficultyRule 16, the flag and its padding 4. A change here must match
// the loader's offsets.
std::string EncodeRecord(const SpawnRecord& r) {
    std::string out;
    PutU32(out, static_cast<uint32_t>(r.kind));
    PutU32(out, r.frame);
    out += static_cast<char>(r.id & 0xFF);
    out += static_cast<char>(r.id >> 8);
    out += std::string(2, '\x5a');  // unused bytes are ignored whatever they hold
    PutU32(out, static_cast<uint32_t>(r.x));
    PutU32(out, static_cast<uint32_t>(r.y));
    PutU32(out, static_cast<uint32_t>(r.param));
    PutU32(out, static_cast<uint32_t>(r.difficultyRule));
    out += static_cast<char>(r.flag);
    out += std::string(3, '\x5a');
    return out;
}

// Only the header takes recordSize; the records themselves are still written as 32 bytes. A test
// can thus announce a wrong size over otherwise good data.
std::string EncodeTable(const std::vector<SpawnRecord>& records, uint32_t recordSize = 32) {
    std::string out;
    PutU32(out, recordSize);
    PutU32(out, static_cast<uint32_t>(records.size()));
    for (const SpawnRecord& r : records) out += EncodeRecord(r);
    return out;
}

bool Load(SpawnTable& table, const std::string& bytes) {
    return LoadSpawnTable(table, reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
}

// The default rule of 0 admits every difficulty, so such a record depends on its frame alone.
SpawnRecord At(uint32_t frame, int32_t x, int32_t rule = 0) {
    SpawnRecord r;
    r.kind = kSpawnInformation;
    r.frame = frame;
    r.x = x;  // tags the record in the tests
    r.difficultyRule = rule;
    return r;
}

// The x tags of the records run by each of frames 0..lastFrame.
std::vector<std::vector<int32_t>> RunFrames(SpawnTable& table, int lastFrame, int difficulty = 2) {
    // One slot for each frame, with lastFrame included. Frames where nothing ran keep an empty
    // list, so comparing the result also proves that nothing ran too early or too late. The
    // caller's table is stepped itself, which lets tests look at its cursor afterwards.
    std::vector<std::vector<int32_t>> runs(static_cast<size_t>(lastFrame) + 1);
    for (int f = 0; f <= lastFrame; ++f)
        ForEachDueRecord(table, f, difficulty, [&](const SpawnRecord& r) { runs[static_cast<size_t>(f)].push_back(r.x); });
    return runs;
}

TEST(SpawnerLoad, DecodesEveryFieldAndStartsAtTheFirstRecord) {
    SpawnRecord r;
    r.kind = kSpawnEnemy;
    // Four different bytes show up any mix-up in byte order. In the same way the id 2009 is 7 *
    // 256 + 217 and needs both of its bytes, and the negative values check that signs survive.
    r.frame = 0x01020304u;
    r.id = 2009;
    r.x = -40;
    r.y = 0x1234;
    r.param = -1;
    r.difficultyRule = -2;
    r.flag = 1;
    SpawnTable table;
    // The full record goes second, at byte 8 + 32 = 40, so the step from one record to the next is
    // tested as well.
    ASSERT_TRUE(Load(table, EncodeTable({At(0, 7), r})));
    ASSERT_EQ(table.records.size(), 2u);
    EXPECT_EQ(table.cursor, 0);
    const SpawnRecord& got = table.records[1];
    EXPECT_EQ(got.kind, kSpawnEnemy);
    EXPECT_EQ(got.frame, 0x01020304u);
    EXPECT_EQ(got.id, 2009);
    EXPECT_EQ(got.x, -40);
    EXPECT_EQ(got.y, 0x1234);
    EXPECT_EQ(got.param, -1);
    EXPECT_EQ(got.difficultyRule, -2);
    EXPECT_EQ(got.flag, 1);
}

TEST(SpawnerLoad, EmptyTableIsFinishedAndNeverRuns) {
    SpawnTable table;
    // A header with a count of 0 is a valid table, unlike the damaged ones below: loading
    // succeeds, but the cursor is at -1 from the start.
    ASSERT_TRUE(Load(table, EncodeTable({})));
    EXPECT_EQ(table.cursor, -1);
    int runs = 0;
    for (int f = 0; f < 5; ++f) ForEachDueRecord(table, f, 5, [&](const SpawnRecord&) { ++runs; });
    EXPECT_EQ(runs, 0);
}

TEST(SpawnerLoad, DamagedEntriesAreRefusedWithoutReadingPastThem) {
    const std::string good = EncodeTable({At(0, 1), At(5, 2)});
    std::string bigCount = good;
    // Byte 4 is the lowest byte of the count. Three records would need 8 + 3 * 32 = 104 bytes,
    // while the table has 72.
    bigCount[4] = 3;  // three records claimed, two present
    std::string hugeCount = good;
    for (int i = 4; i < 8; ++i) hugeCount[static_cast<size_t>(i)] = '\xff';  // count * 32 overflows 32 bits
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"record size 31", EncodeTable({At(0, 1)}, 31)},
        {"record size 132", EncodeTable({At(0, 1)}, 132)},
        {"header cut short", good.substr(0, 7)},
        {"no bytes", ""},
        {"last record cut short", good.substr(0, good.size() - 1)},
        {"count beyond the records", bigCount},
        {"count that overflows", hugeCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuardedBytes exact(c.bytes);
        ASSERT_TRUE(exact.Ok());
        SpawnTable table;
        // Leftovers from an earlier load are put in first. A fresh table could pass the checks
        // below without the loader doing anything; this way a refused load has to clear the
        // records and finish the cursor.
        table.records.resize(3);
        table.cursor = 1;
        EXPECT_FALSE(LoadSpawnTable(table, exact.Data(), exact.Size()));
        EXPECT_TRUE(table.records.empty());
        EXPECT_EQ(table.cursor, -1);
    }
}

TEST(SpawnerDifficulty, RuleAdmitsTheRightDifficulties) {
    struct Case {
        int32_t rule;
        const char* admitted;  // Easy..Overdrive, 'x' = runs
    };
    // A rule of 0 or more is the lowest difficulty admitted, so 3 runs on 3 to 5 and 6 on none. A
    // negative rule admits the difficulties below its magnitude: -2 runs on 0 and 1. INT32_MIN has
    // no positive counterpart in 32 bits, so plainly negating it would overflow.
    const Case cases[] = {
        {0, "xxxxxx"},  {3, "...xxx"},  {5, ".....x"}, {6, "......"}, {-2, "xx...."},
        {-1, "x....."}, {-6, "xxxxxx"}, {INT32_MIN, "xxxxxx"},
    };
    for (const Case& c : cases) {
        for (int d = 0; d < 6; ++d) {
            EXPECT_EQ(DifficultyAdmits(c.rule, d), c.admitted[d] == 'x') << "rule " << c.rule << ", difficulty " << d;
        }
    }
}

TEST(SpawnerStepOrder, SameFrameRecordsRunTogetherInTableOrderAndLaterOnesWait) {
    SpawnTable table;
    ASSERT_TRUE(Load(table, EncodeTable({At(0, 1), At(2, 2), At(2, 3), At(2, 4), At(4, 5)})));
    const auto runs = RunFrames(table, 5);
    const std::vector<std::vector<int32_t>> expected = {{1}, {}, {2, 3, 4}, {}, {5}, {}};
    EXPECT_EQ(runs, expected);
    EXPECT_EQ(table.cursor, -1);  // finished after the last record
}

TEST(SpawnerStepOrder, DifficultyRuleFiltersButEveryRecordIsConsumed) {
    SpawnTable table;
    // On frame 1 the first record needs difficulty 3 or more, the second 0 or 1, and the third
    // takes any; on difficulty 2 only the third is left.
    ASSERT_TRUE(Load(table, EncodeTable({At(1, 1, 3), At(1, 2, -2), At(1, 3, 0), At(2, 4)})));
    struct Case {
        int difficulty;
        std::vector<int32_t> frame1;
    };
    const Case cases[] = {{0, {2, 3}}, {1, {2, 3}}, {2, {3}}, {3, {1, 3}}, {5, {1, 3}}};
    for (const Case& c : cases) {
        // Running moves the cursor, so each difficulty starts from its own copy of the freshly
        // loaded table.
        SpawnTable copy = table;
        const auto runs = RunFrames(copy, 2, c.difficulty);
        EXPECT_EQ(runs[1], c.frame1) << "difficulty " << c.difficulty;
        // Had a refused record held the cursor back, the frame 2 record would not be reached.
        EXPECT_EQ(runs[2], std::vector<int32_t>{4}) << "difficulty " << c.difficulty;
    }
}

TEST(SpawnerStepOrder, RecordWhoseFrameHasPassedIsSkipped) {
    // Out of order: the frame-1 record is reached only at frame 3.
    SpawnTable table;
    ASSERT_TRUE(Load(table, EncodeTable({At(3, 1), At(1, 2), At(3, 3), At(6, 4)})));
    const auto runs = RunFrames(table, 4);
    // Only the record at the cursor is looked at. The first one waits until frame 3; then the
    // frame 1 record comes up too late and is passed over, and the one behind it still runs in the
    // same step.
    EXPECT_EQ(runs[3], (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(table.cursor, 3);  // waiting for frame 6
}

TEST(SpawnerStepOrder, ClockThatStoodStillRunsTheRecordOnce) {
    // The stage clock stops during dialogues and bosses: the step then sees the
    // same frame many times, and a record must not run twice.
    SpawnTable table;
    ASSERT_TRUE(Load(table, EncodeTable({At(2, 1), At(3, 2)})));
    int runs = 0;
    for (int i = 0; i < 4; ++i) ForEachDueRecord(table, 2, 2, [&](const SpawnRecord&) { ++runs; });
    EXPECT_EQ(runs, 1);
    ForEachDueRecord(table, 3, 2, [&](const SpawnRecord&) { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(table.cursor, -1);
    ForEachDueRecord(table, 3, 2, [&](const SpawnRecord&) { ++runs; });
    EXPECT_EQ(runs, 2);
}

// Records what the script asks of the stage; it has no lists.
class RecordingHost : public SpawnHost {
public:
    std::vector<std::string> calls;
    // With null lists, records that would put something into a list do nothing and report false,
    // which leaves the stage events to be tested alone.
    TaskList* EnemyList() override { return nullptr; }
    TaskList* BossList() override { return nullptr; }
    TaskList* BombList() override { return nullptr; }
    TaskList* NoticeList() override { return nullptr; }
    TaskList* InfoList() override { return nullptr; }
    void StartDialogue() override { calls.push_back("dialogue"); }
    void StageClearEvent() override { calls.push_back("clear"); }
    void StageEndEvent() override { calls.push_back("end"); }
    void ReleaseCameraHold() override { calls.push_back("camera"); }
    void SetBackgroundEvent() override { calls.push_back("background"); }
};

SpawnRecord Event(int32_t kind, uint16_t id, uint32_t frame = 0) {
    SpawnRecord r;
    r.kind = kind;
    r.id = id;
    r.frame = frame;
    return r;
}

TEST(SpawnerRecords, StageEventsByKindAndId) {
    struct Case {
        int32_t kind;
        uint16_t id;
        const char* call;  // "" = nothing
    };
    // Kinds 2 and 4 choose their call by id and ignore ids they don't know, while kind 8 makes the
    // same call for 0 and 7.
    const Case cases[] = {
        {2, 0, "dialogue"}, {2, 1, "camera"},     {2, 2, ""},  {4, 0, "clear"}, {4, 1, "end"},
        {4, 2, ""},         {8, 0, "background"}, {8, 7, "background"},          {7, 0, ""},
        {9, 0, ""},         {-1, 0, ""},          {0, 2, ""},  // no boss class yet and no lists
        {0, 1001, ""},      {1, 4, ""},           {3, 0, ""},  {5, 100, ""},    {6, 1, ""},  // no lists
    };
    for (const Case& c : cases) {
        RecordingHost host;
        const bool did = RunSpawnRecord(Event(c.kind, c.id), host);
        const std::vector<std::string> expected =
            c.call[0] ? std::vector<std::string>{c.call} : std::vector<std::string>{};
        EXPECT_EQ(host.calls, expected) << "kind " << c.kind << ", id " << c.id;
        EXPECT_EQ(did, c.call[0] != '\0') << "kind " << c.kind << ", id " << c.id;
    }
}

TEST(SpawnerRecords, StepRunsTheScriptEventsInOrder) {
    SpawnTable table;
    // The 1001 record finds no list and does nothing, yet it is consumed and the clear event
    // behind it still runs in the same step.
    ASSERT_TRUE(Load(table, EncodeTable({Event(2, 1, 0), Event(2, 0, 0), Event(0, 1001, 0), Event(4, 0, 0),
                                         Event(4, 1, 1)})));
    RecordingHost host;
    SpawnerStep(table, 0, 2, host);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"camera", "dialogue", "clear"}));
    SpawnerStep(table, 1, 2, host);
    EXPECT_EQ(host.calls.back(), "end");
    EXPECT_EQ(table.cursor, -1);
}

// A host with real notice and banner lists of the stage's sizes.
class ListHost : public RecordingHost {
public:
    TaskList notices{10, NodeSizeFor<Information>()};
    TaskList infos{3, NodeSizeFor<GlobalInfo>()};
    TaskList* NoticeList() override { return &notices; }
    TaskList* InfoList() override { return &infos; }
};

// The cast is unchecked, so T must be the type that the list really holds.
template <class T>
std::vector<std::pair<int32_t, int32_t>> KindsAndValues(TaskList& list) {
    std::vector<std::pair<int32_t, int32_t>> out;
    list.ForEach([&](Task& t) { out.emplace_back(static_cast<T&>(t).kind, static_cast<T&>(t).value); });
    return out;
}

TEST(SpawnerRecords, NoticesAndBannersTakeTheirValueAndDropWhenFull) {
    auto record = [](int32_t kind, uint16_t id, int32_t x) {
        SpawnRecord r = Event(kind, id);
        r.x = x;
        return r;
    };
    ListHost host;
    // Title notices 100..102 show their own text: the value is 0.
    for (uint16_t id : {3, 100, 101, 102, 103}) EXPECT_TRUE(RunSpawnRecord(record(5, id, 7), host));
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(KindsAndValues<Information>(host.notices), (Pairs{{3, 7}, {100, 0}, {101, 0}, {102, 0}, {103, 7}}));
    EXPECT_TRUE(RunSpawnRecord(record(6, 2, 500), host));
    EXPECT_TRUE(RunSpawnRecord(record(6, 5, 900), host));
    // The new banner is the one dropped: the call reports false, and the two already shown stay as
    // they were.
    EXPECT_FALSE(RunSpawnRecord(record(6, 1, 1), host));  // a list of 3 holds 2
    EXPECT_EQ(KindsAndValues<GlobalInfo>(host.infos), (Pairs{{2, 500}, {5, 900}}));
}

}  // namespace
