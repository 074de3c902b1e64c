// Bombs: the characters' bombs, the supports' counter-bombs and the plain
// clearances (a lost life, a release, a boss's end of attack).
#pragma once

#include <cstdint>

#include "objects/tasks/task.h"

class Attack;
class Enemy;
class MyShip;
class TaskList;
class Unit;

enum BombKind : int32_t {
    kBombClear = 0,          // expanding circle, param = duration
    kBombClearHard = 1,      // the same, hardened bullets too
    kBombSweep = 2,          // kills enemies in an expanding circle, silently
    kBombReleaseBurst = 3,   // param: 0 support A side, 1 support B side
    kBombTessaly = 10,
    kBombPelliwen = 11,
    kBombMorrit = 12,        // param: 0 ship, 1 right companion, 2 left companion
    kBombOrlenne = 13,
    kBombHaskett = 14,
};

class MyBomb : public Task {
public:
    MyBomb(TaskList& list, int32_t kind, float x, float y, int32_t param);

    int32_t param;
    Task* owner = nullptr;  // the ship (kinds 10-12, a miss's clearance) or a boss
    float x, y;
    int32_t kind;
    int32_t elapsed = 0;
};

// A bomb in the stage's bomb list (owner null), or null when the pool is short.
MyBomb* CreateBomb(int32_t kind, float x, float y, int32_t param);
// How long a bomb of this kind lives (kinds 0-2: param).
int32_t BombDuration(int32_t kind, int32_t param);
// Frames left: the kind's duration minus elapsed.
int32_t BombRemaining(const MyBomb& bomb);

// Called by the ship after it has taken one bomb from PlayState.bombs.
void StartBomb(MyShip& ship, bool counter);

// One frame of a bomb; false when it is over (the stage destroys it).
bool UpdateBomb(MyBomb& bomb);
bool BombCoversBullet(const MyBomb& bomb, const Attack& bullet);
// Whether a clearance (kinds 0 and 1) has grown over the point: laser
// generators there shut down.
bool BombReachesPoint(const MyBomb& bomb, float x, float y);
// Applies the bomb's damage and points; true when the unit must die.
bool BombHitsEnemy(MyBomb& bomb, Unit& unit);
void DrawBomb(const MyBomb& bomb);

// The stage's pass: every bullet of the two bullet lists that a bomb covers
// goes, with a spark; then every laser generator a clearance has reached
// starts its shutdown.
void BombsVersusBullets(TaskList& bombs, TaskList& bullets, TaskList& beams, TaskList& generators);

// Kills an enemy a bomb has finished (its death, then removal from its list);
// silent when a boss's sweep was met in the pass: no rewards.
using BombKill = void (*)(Enemy& enemy, bool silent);
// Every enemy meets the bombs in list order and dies at the first that
// finishes it.
void BombsVersusEnemies(TaskList& bombs, TaskList& enemies, BombKill kill);
// Every boss takes the damage of the bombs in order until one would finish
// it; the boss notices its hit points itself.
void BombsVersusBosses(TaskList& bombs, TaskList& bosses);
