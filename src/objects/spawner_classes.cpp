#include "objects/spawner_classes.h"

#include "bosses/boss_sollvane1.h"
#include "bosses/boss_trebbit1.h"
#include "objects/enemies/crow1.h"
#include "objects/enemies/dragonfly1.h"
#include "objects/enemies/elf1.h"
#include "objects/enemies/ghost1.h"
#include "objects/enemies/kedama1.h"
#include "objects/enemies/oo_kedama1.h"
#include "objects/enemies/spirit1.h"
#include "objects/enemies/tengu1.h"
#include "objects/task_list.h"
#include "player/my_bomb.h"
#include "stage/global_info.h"
#include "stage/information.h"

// Each creation builds its class with Spawn<T>(list, ...), which takes a node
// before the constructor runs (and draws its random numbers), so a full list
// drops the spawn silently. Classes still to come create nothing by their ids.

bool CreateEnemy(TaskList* enemies, const SpawnRecord& record) {
    if (enemies == nullptr) return false;
    // Arguments by id: x = float(record.x), y = float(record.y),
    // lane and p = low byte of y or param, variant = record.flag.
    TaskList& list = *enemies;
    const float x = static_cast<float>(record.x), y = static_cast<float>(record.y);
    const auto lowByte = [](int32_t v) { return static_cast<uint8_t>(v & 0xFF); };
    const bool flag = record.flag != 0;
    switch (record.id) {
        case 1001:
            return Spawn<Elf1>(list, lowByte(record.y), x, flag) != nullptr;
        case 1002:
            return Spawn<Crow1>(list, x, y, lowByte(record.param)) != nullptr;
        case 1003:
            return Spawn<Kedama1>(list, x, y, lowByte(record.param), flag) != nullptr;
        case 1004:
            return Spawn<OoKedama1>(list, x, y, flag) != nullptr;
        case 1005:
            return Spawn<Ghost1>(list, record.param == 1, x, y, flag) != nullptr;
        case 1006:
            return Spawn<Spirit1>(list, x, y, record.param == 0, flag) != nullptr;
        case 1007:
            return Spawn<DragonFly1>(list, x, y, flag) != nullptr;
        case 1008:
            return Spawn<Tengu1>(list, x, y, flag) != nullptr;
        // 2001 DragonFly2(x, y, param > 0)    2002 Kedama2(x, y, p, flag)
        // 2003 Crow2(x, y, flag)              2004 Kedama3(x, y, p, flag)
        // 2005 Ghost2(param == 1, x, y, flag) 2006 Spirit2(x, y, flag)
        // 2007 Elf2(x, y, p, flag)            2008 Elf2Generator(x, y, p, flag)
        // 2009 Kedama2Generator(lane, x, p, flag)
        // 2010 Tengu2(param != 0, x, y, flag) 2011 Kasya1(x, y)
        // 2012 Dummy2_2(x, y, flag)           2015 Dummy2_5(x, y, flag)
        // 9001 Dummy1(x, y)  9002 Dummy2(x)  9003 Dummy3(x, y)  9004 Dummy4(x, y)
        // 9005 Dummy5(x, y, flag)
        default:
            return false;
    }
}

bool CreateBoss(TaskList* bosses, uint16_t id) {
    if (bosses == nullptr) return false;
    switch (id) {
        // 1 Boss_Trebbit1  2 Boss_Sollvane1  3 Boss_Quorrel1  4 Boss_Lavirre1
        case kBossTrebbit:
            return Spawn<Boss_Trebbit1>(*bosses) != nullptr;
        case kBossSollvane:
            return Spawn<Boss_Sollvane1>(*bosses) != nullptr;
        default:
            return false;
    }
}

bool CreateClearingBomb(TaskList* bombs, uint16_t id) {
    if (bombs == nullptr) return false;
    // 0 clears bullets, 2 destroys enemies without rewards; both grow over
    // 20 frames from the middle of the field and have no owner.
    switch (id) {
        case 0:
            return Spawn<MyBomb>(*bombs, kBombClear, 210.0f, 270.0f, 20) != nullptr;
        case 2:
            return Spawn<MyBomb>(*bombs, kBombSweep, 210.0f, 270.0f, 20) != nullptr;
        // Id 1 is not a clearing bomb either and creates nothing.
        default:
            return false;
    }
}

// The list is passed on as it came, null included, and the result is that of CreateInformation.
bool CreateNotice(TaskList* notices, int32_t kind, int32_t value) {
    return CreateInformation(notices, kind, value);
}

bool CreateGlobalInfo(TaskList* infos, int32_t kind, int32_t value) { return CreateBanner(infos, kind, value); }
