// Placeholder bodies until the bombs land.
#include "player/my_bomb.h"

MyBomb::MyBomb(TaskList& list, int32_t k, float x0, float y0, int32_t p)
    : Task(list), param(p), x(x0), y(y0), kind(k) {}
MyBomb* CreateBomb(int32_t, float, float, int32_t) { return nullptr; }
int32_t BombRemaining(const MyBomb&) { return 0; }
void StartBomb(MyShip&, bool) {}
bool UpdateBomb(MyBomb&) { return false; }
bool BombCoversBullet(const MyBomb&, const Attack&) { return false; }
bool BombHitsEnemy(MyBomb&, Unit&) { return false; }
void DrawBomb(const MyBomb&) {}
void BombsVersusBullets(TaskList&, TaskList&, TaskList&) {}
