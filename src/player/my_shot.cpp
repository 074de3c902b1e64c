// Placeholder bodies until the shots land.
#include "player/my_shot.h"

#include "player/my_ship.h"

MyShot::MyShot(TaskList& list, int32_t k, float x0, float y0, float vx0, float vy0, int32_t p)
    : Character(list, x0, y0, vx0, vy0), kind(k), param(p) {}
void MyShot::Update() {}
void MyShot::Draw() {}
MyShot* InitShot(int32_t, float, float, float, float, int32_t) { return nullptr; }
bool IsShooting(const MyShip&) { return false; }
void Fire(MyShip& ship) { ship.StepSwitchLockout(); }
void TargetingPass(MyShip&, TaskList&, TaskList&) {}
bool ShotHits(MyShot&, Unit&) { return false; }
int32_t ShotDamage(const MyShot&) { return 0; }
