/*
 * Turns the stage script's bytes into records and carries out those that fall due. LoadSpawnTable
 * decodes the array once and sets the cursor; SpawnerStep then hands each due record to
 * RunSpawnRecord, which chooses an action by kind and reaches the stage through SpawnHost. The
 * step needs a call for every clock value, because a record whose frame was passed over is
 * dropped.
 */
#include "objects/spawner/spawner.h"

#include <cstring>

#include "objects/spawner/spawner_classes.h"
#include "objects/spawner/spawner_host.h"
#include "stage/stage_data.h"

namespace {

int32_t I32At(const uint8_t* p) {
    // Assembles little-endian bytes whatever the machine's own order or alignment. The casts to
    // unsigned come before the shifts so that a high top byte cannot overflow a signed int; FE FF
    // FF FF comes out as -2.
    uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                 static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

// Reads fixed offsets, so p needs a full record of 32 bytes behind it. Bytes 10, 11 and 29 to 31
// are not read.
SpawnRecord DecodeRecord(const uint8_t* p) {
    SpawnRecord r;
    r.kind = I32At(p);
    r.frame = static_cast<uint32_t>(I32At(p + 4));
    r.id = static_cast<uint16_t>(p[8] | p[9] << 8);
    r.x = I32At(p + 12);
    r.y = I32At(p + 16);
    r.param = I32At(p + 20);
    r.difficultyRule = I32At(p + 24);
    r.flag = p[28];
    return r;
}

}  // namespace

bool LoadSpawnTable(SpawnTable& table, const uint8_t* bytes, uint32_t size) {
    // Emptied before parsing, so a failed load leaves no records of an earlier stage to run.
    table.records.clear();
    table.cursor = -1;
    RecordArray array;
    if (!ReadRecordArray(bytes, size, kSpawnRecordSize, array)) return false;
    table.records.resize(array.count);
    for (uint32_t i = 0; i < array.count; ++i)
        table.records[i] = DecodeRecord(array.records + i * kSpawnRecordSize);
    // An empty script is still a successful load. Cursor -1 becomes a huge number when compared as
    // unsigned, which makes the walk stop at once.
    table.cursor = array.count == 0 ? -1 : 0;
    return true;
}

// Rule 3 admits difficulties 3 and up, rule -2 admits 0 and 1, and rule 0 admits all.
bool DifficultyAdmits(int32_t rule, int difficulty) {
    // Widen before negating: a rule of INT32_MIN must not overflow.
    return rule >= 0 ? difficulty >= rule : static_cast<int64_t>(difficulty) < -static_cast<int64_t>(rule);
}

void SpawnerStep(SpawnTable& table, int32_t stageFrame, int difficulty, SpawnHost& host) {
    // The result of each record is ignored: a spawn dropped for want of a node is not tried again,
    // as the cursor moves on.
    ForEachDueRecord(table, stageFrame, difficulty, [&](const SpawnRecord& r) { RunSpawnRecord(r, host); });
}

bool RunSpawnRecord(const SpawnRecord& r, SpawnHost& host) {
    switch (r.kind) {
        case kSpawnEnemy:
            // Enemy ids never clash with boss ids, so a kind-0 record naming a
            // boss id brings that boss.
            if (CreateEnemy(host.EnemyList(), r)) return true;
            // Also reached when a known enemy found no free node; its id matches no boss, so the
            // result is still false.
            return CreateBoss(host.BossList(), r.id);
        case kSpawnBoss:
            return CreateBoss(host.BossList(), r.id);
        case kSpawnStageEvent:
            if (r.id == 0) {
                host.StartDialogue();
                return true;
            }
            if (r.id == 1) {
                host.ReleaseCameraHold();
                return true;
            }
            return false;
        case kSpawnClearingBomb:
            return CreateClearingBomb(host.BombList(), r.id);
        case kSpawnStageEnd:
            if (r.id == 0) {
                host.StageClearEvent();
                return true;
            }
            if (r.id == 1) {
                host.StageEndEvent();
                return true;
            }
            return false;
        case kSpawnInformation:
            // The title notices show their own text, not the record's value.
            return CreateNotice(host.NoticeList(), r.id, r.id >= 100 && r.id <= 102 ? 0 : r.x);
        case kSpawnGlobalInfo:
            return CreateGlobalInfo(host.InfoList(), r.id, r.x);
        case kSpawnBackgroundEvent:
            host.SetBackgroundEvent();
            return true;
        default:
            return false;
    }
}
