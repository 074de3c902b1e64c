// The one place where script ids become objects: enemy and boss classes by
// id, clearing bombs and notices. A creation that finds no list, no class
// for its id or no free node creates nothing and returns false.
#pragma once

#include <cstdint>

#include "objects/spawner/spawner.h"

class TaskList;

// Enemy ids 1001.. (the record's x, y, param and flag are the arguments).
bool CreateEnemy(TaskList* enemies, const SpawnRecord& record);
// Boss ids 1..4.
bool CreateBoss(TaskList* bosses, uint16_t id);
// Clearing bomb id 0 (bullets) or 2 (enemies) over the whole field, no owner.
bool CreateClearingBomb(TaskList* bombs, uint16_t id);
// An on-field notice (Information) of a kind with its value.
bool CreateNotice(TaskList* notices, int32_t kind, int32_t value);
// A spell-result banner (GlobalInfo).
bool CreateGlobalInfo(TaskList* infos, int32_t kind, int32_t value);
