// The stage script: timed records read from the stage's pack entry, run by
// the stage clock once per frame.
#pragma once

#include <cstdint>
#include <vector>

class SpawnHost;

// Record kinds.
enum SpawnKind : int32_t {
    kSpawnUnfilled = -1,
    kSpawnEnemy = 0,
    kSpawnBoss = 1,
    kSpawnStageEvent = 2,
    kSpawnClearingBomb = 3,
    kSpawnStageEnd = 4,
    kSpawnInformation = 5,
    kSpawnGlobalInfo = 6,
    kSpawnBackgroundEvent = 8,
};

// One 32-byte record of the script, decoded.
struct SpawnRecord {
    int32_t kind = kSpawnUnfilled;
    uint32_t frame = 0;          // stage clock value at which it runs
    uint16_t id = 0;             // what to create
    int32_t x = 0;
    int32_t y = 0;               // or a small parameter for some enemies
    int32_t param = 0;
    int32_t difficultyRule = 0;  // d >= 0: difficulty >= d; d < 0: difficulty < -d
    uint8_t flag = 0;            // variant flag of most enemies
};

constexpr uint32_t kSpawnRecordSize = 32;

struct SpawnTable {
    std::vector<SpawnRecord> records;  // allocated at stage start, never changed
    int32_t cursor = -1;               // next record; -1 once finished or empty
};

// Parses a record array (size field, count, records). False when the header
// cannot be read, the size field is not 32 or the records run past the end
// of the bytes; the table is then empty.
bool LoadSpawnTable(SpawnTable& table, const uint8_t* bytes, uint32_t size);

// Whether a record with this rule runs at this difficulty (0 Easy .. 5 Overdrive).
bool DifficultyAdmits(int32_t rule, int difficulty);

// Walks the records due at stageFrame, calling run(record) for each one the
// difficulty admits, in table order; records whose frame has passed are
// skipped unrun. The cursor moves past every record visited.
template <class Run>
void ForEachDueRecord(SpawnTable& table, int32_t stageFrame, int difficulty, Run&& run) {
    const uint32_t count = static_cast<uint32_t>(table.records.size());
    if (count == 0 || static_cast<uint32_t>(table.cursor) >= count) return;
    const uint32_t now = static_cast<uint32_t>(stageFrame);
    for (;;) {
        const SpawnRecord& r = table.records[static_cast<uint32_t>(table.cursor)];
        if (r.frame > now) return;
        if (r.frame == now && DifficultyAdmits(r.difficultyRule, difficulty)) run(r);
        table.cursor += 1;
        if (static_cast<uint32_t>(table.cursor) >= count) {
            table.cursor = -1;
            return;
        }
    }
}

// Once per stage frame, with the stage clock.
void SpawnerStep(SpawnTable& table, int32_t stageFrame, int difficulty, SpawnHost& host);

// Creates what the record says; false when it created or did nothing.
bool RunSpawnRecord(const SpawnRecord& record, SpawnHost& host);
