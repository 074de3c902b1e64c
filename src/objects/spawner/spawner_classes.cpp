/*
 * Maps the ids of script records to concrete classes and builds them in the list the caller
 * passes. Each enemy case rearranges the same few record fields to suit its constructor, so x, y,
 * param and flag change meaning from id to id. Bosses and clearing bombs take nothing from the
 * record but the id, while notices and banners are handed on with a kind and a value. The boolean
 * result lets RunSpawnRecord try a boss when no enemy was made.
 */
#include "objects/spawner/spawner_classes.h"

#include "bosses/lavirre1/boss_lavirre1.h"
#include "bosses/quorrel1/boss_quorrel1.h"
#include "bosses/sollvane1/boss_sollvane1.h"
#include "bosses/trebbit1/boss_trebbit1.h"
#include "objects/enemies/crow1.h"
#include "objects/enemies/crow2.h"
#include "objects/enemies/dragonfly1.h"
#include "objects/enemies/dragonfly2.h"
#include "objects/enemies/dummy1.h"
#include "objects/enemies/dummy2.h"
#include "objects/enemies/dummy3.h"
#include "objects/enemies/dummy4.h"
#include "objects/enemies/dummy5.h"
#include "objects/enemies/elf1.h"
#include "objects/enemies/elf2.h"
#include "objects/enemies/enemy_generators.h"
#include "objects/enemies/ghost1.h"
#include "objects/enemies/ghost2.h"
#include "objects/enemies/kasya1.h"
#include "objects/enemies/kedama1.h"
#include "objects/enemies/kedama2.h"
#include "objects/enemies/kedama3.h"
#include "objects/enemies/laser_carriers.h"
#include "objects/enemies/oo_kedama1.h"
#include "objects/enemies/spirit1.h"
#include "objects/enemies/spirit2.h"
#include "objects/enemies/tengu1.h"
#include "objects/enemies/tengu2.h"
#include "objects/tasks/task_list.h"
#include "player/my_bomb.h"
#include "stage/global_info.h"
#include "stage/information.h"

// Each creation builds its class with Spawn<T>(list, ...), which takes a node
// before the constructor runs (and draws its random numbers), so a full list
// drops the spawn silently. Ids without a class create nothing.

bool CreateEnemy(TaskList* enemies, const SpawnRecord& record) {
    // Checked before the reference below is bound, since the host may have no enemy list.
    if (enemies == nullptr) return false;
    // Arguments by id: x = float(record.x), y = float(record.y),
    // lane and p = low byte of y or param, variant = record.flag.
    TaskList& list = *enemies;
    const float x = static_cast<float>(record.x), y = static_cast<float>(record.y);
    // Keeps the low eight bits, so 257 becomes 1 and -1 becomes 255; script values meant for these
    // arguments have to lie in 0 to 255.
    const auto lowByte = [](int32_t v) { return static_cast<uint8_t>(v & 0xFF); };
    const bool flag = record.flag != 0;
    switch (record.id) {
        case 1001:
            // Here y is a lane number and not a height, and it goes ahead of x.
            return Spawn<Elf1>(list, lowByte(record.y), x, flag) != nullptr;
        case 1002:
            return Spawn<Crow1>(list, x, y, lowByte(record.param)) != nullptr;
        // This constructor takes no flag, so the record's flag has no effect here.
        case 1003:
            return Spawn<Kedama1>(list, x, y, lowByte(record.param), flag) != nullptr;
        case 1004:
            return Spawn<OoKedama1>(list, x, y, flag) != nullptr;
        case 1005:
            // Exactly 1 turns this on; a param of 2 counts as false, unlike for id 2010, where any
            // non-zero value is true.
            return Spawn<Ghost1>(list, record.param == 1, x, y, flag) != nullptr;
        case 1006:
            // The sense is reversed here: a param left at 0 passes true.
            return Spawn<Spirit1>(list, x, y, record.param == 0, flag) != nullptr;
        case 1007:
            return Spawn<DragonFly1>(list, x, y, flag) != nullptr;
        case 1008:
            // The record's y is the height where the enemy stops, not where it starts.
            return Spawn<Tengu1>(list, x, y, flag) != nullptr;
        case 2001:
            // The last argument comes from the sign of param and not from flag; zero and negative
            // values give false.
            return Spawn<DragonFly2>(list, x, y, record.param > 0) != nullptr;
        case 2002:
            return Spawn<Kedama2>(list, x, y, lowByte(record.param), flag) != nullptr;
        case 2003:
            return Spawn<Crow2>(list, x, y, flag) != nullptr;
        case 2004:
            return Spawn<Kedama3>(list, x, y, lowByte(record.param), flag) != nullptr;
        case 2005:
            return Spawn<Ghost2>(list, record.param == 1, x, y, flag) != nullptr;
        case 2006:
            return Spawn<Spirit2>(list, x, y, flag) != nullptr;
        case 2007:
            return Spawn<Elf2>(list, x, y, lowByte(record.param), flag) != nullptr;
        case 2008:
            // Generators are enemies too as far as the lists go: they take a node in the same list
            // as what the other cases build.
            return Spawn<Elf2Generator>(list, x, y, lowByte(record.param), flag) != nullptr;
        case 2009:
            // Both y and param are cut to a byte here, y as the lane, and only x stays a
            // coordinate.
            return Spawn<Kedama2Generator>(list, lowByte(record.y), x, lowByte(record.param), flag) != nullptr;
        case 2010:
            // A non-zero param makes it enter from the right; x is the column where it stops, and
            // y its height.
            return Spawn<Tengu2>(list, record.param != 0, x, y, flag) != nullptr;
        case 2011:
            return Spawn<Kasya1>(list, x, y) != nullptr;
        case 2012:
            return Spawn<Dummy2_2>(list, x, y, flag) != nullptr;
        case 2015:
            return Spawn<Dummy2_5>(list, x, y, flag) != nullptr;
        case 9001:
            return Spawn<Dummy1>(list, x, y) != nullptr;
        case 9002:
            // Only x is used; y, param and flag of the record are dropped.
            return Spawn<Dummy2>(list, x) != nullptr;
        case 9003:
            return Spawn<Dummy3>(list, x, y) != nullptr;
        case 9004:
            return Spawn<Dummy4>(list, x, y) != nullptr;
        case 9005:
            return Spawn<Dummy5>(list, x, y, flag) != nullptr;
        // Gaps in the numbering, such as 2013 and 2014, end here as well. For a kind-0 record the
        // false result leads on to CreateBoss with the same id.
        default:
            return false;
    }
}

// Only the id arrives here, so a record's position, param and flag cannot influence a boss.
bool CreateBoss(TaskList* bosses, uint16_t id) {
    if (bosses == nullptr) return false;
    switch (id) {
        // 1 Boss_Trebbit1  2 Boss_Sollvane1  3 Boss_Quorrel1  4 Boss_Lavirre1
        case kBossTrebbit:
            return Spawn<Boss_Trebbit1>(*bosses) != nullptr;
        case kBossQuorrel:
            return Spawn<Boss_Quorrel1>(*bosses) != nullptr;
        case kBossLavirre:
            return Spawn<Boss_Lavirre1>(*bosses) != nullptr;
        case kBossSollvane:
            return Spawn<Boss_Sollvane1>(*bosses) != nullptr;
        default:
            return false;
    }
}

// Id 1 is not a bomb and returns false like any other unlisted number. Both bombs share position
// and growth time and differ only in their kind.
bool CreateClearingBomb(TaskList* bombs, uint16_t id) {
    if (bombs == nullptr) return false;
    // 0 clears bullets, 2 destroys enemies without rewards; both grow over
    // 20 frames from the middle of the field and have no owner.
    switch (id) {
        case 0:
            return Spawn<MyBomb>(*bombs, kBombClear, 210.0f, 270.0f, 20) != nullptr;
        case 2:
            return Spawn<MyBomb>(*bombs, kBombSweep, 210.0f, 270.0f, 20) != nullptr;
        default:
            return false;
    }
}

// The value is passed on unchanged; clearing it for the title notices is done earlier, in
// RunSpawnRecord, so a direct caller has to do that itself.
bool CreateNotice(TaskList* notices, int32_t kind, int32_t value) {
    return CreateInformation(notices, kind, value);
}

bool CreateGlobalInfo(TaskList* infos, int32_t kind, int32_t value) { return CreateBanner(infos, kind, value); }
