// The player's shots: the main shot and the support shots of each character,
// the homing of Pelliwen's main shot and the shot side of hitting an enemy.
#pragma once

#include <cstdint>

#include "objects/tasks/character.h"

class MyShip;
class TaskList;
class Unit;

enum ShotKind : int32_t {
    kShotTessaly = 0,
    kShotTessalyBomb = 1,
    kShotPelliwen = 3,   // homing
    kShotMorrit = 4,
    kShotTessalySupport = 5,
    kShotPelliwenSupport = 6,
    kShotMorritSupport = 7,
};

class MyShot : public Character {
public:
    MyShot(TaskList& list, int32_t kind, float x, float y, float vx, float vy, int32_t param);

    void Update() override;
    void Draw() override;

    int32_t kind;
    Character* owner = nullptr;   // the ship, for homing shots
    Character* target = nullptr;  // what a homing shot steers at this frame
    int32_t param;

private:
    void Home(MyShip& ship);
};

// A node of the shot list, or null when fewer than two are free (the shot is
// skipped). Taken before the shot's values are worked out, so a skipped shot
// draws no random numbers.
void* TakeShotNode(TaskList& shots);
// Builds a shot in a node from TakeShotNode: count 0, no owner, no target.
// A null node stays null.
MyShot* InitShot(TaskList& shots, void* node, int32_t kind, float x, float y, float vx, float vy,
                 int32_t param);
// Both steps on the running stage's shot list; null without a stage or a node.
MyShot* InitShot(int32_t kind, float x, float y, float vx, float vy, int32_t param);

// From the shot type copied into the stage: normal fires while shot is held,
// slow also while slow is held, anti while shot is not held.
bool IsShooting(const MyShip& ship);
// The ship's shot step, once per Update while it moves and no dialogue runs;
// it also advances the switch lockout.
void Fire(MyShip& ship);

// The ship's nearest boss or enemy (units that can be hurt), for homing.
void TargetingPass(MyShip& ship, TaskList& bosses, TaskList& enemies);

// The shot side of a hit: true (with its sparks and sound) when the shot
// strikes the unit.
bool ShotHits(MyShot& shot, Unit& unit);
// The shot's damage before the unit's damage rate; may be negative for old shots.
int32_t ShotDamage(const MyShot& shot);
// The sparks and sound of a shot striking a unit at (ux, uy) of radius unitRadius.
void ShotHitEffect(float ux, float uy, float unitRadius, const MyShot& shot);
