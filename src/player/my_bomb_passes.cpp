// The stage's bomb passes: bombs against enemy bullets, against enemies and
// against bosses. Every bomb meets every object once per frame, in list order.
#include "effects/particle.h"
#include "objects/tasks/attack.h"
#include "objects/enemies/enemy_base.h"
#include "objects/beams/plaser_generator.h"
#include "objects/tasks/task_list.h"
#include "player/my_bomb.h"

namespace {

// Each bullet goes at the first bomb that covers it, leaving a spark.
void ClearBullets(TaskList& bombs, TaskList& bullets) {
    bullets.ForEach([&bombs](Task& t) {
        Attack& bullet = static_cast<Attack&>(t);
        Task* const end = bombs.Sentinel();
        for (Task* m = end->next; m != end; m = m->next) {
            if (!BombCoversBullet(*static_cast<MyBomb*>(m), bullet)) continue;
            CreateParticle(62, bullet.x, bullet.y);
            bullet.Destroy(1);
            return;
        }
    });
}

}  // namespace

void BombsVersusBullets(TaskList& bombs, TaskList& bullets, TaskList& beams, TaskList& generators) {
    if (bombs.Empty()) return;
    ClearBullets(bombs, bullets);
    ClearBullets(bombs, beams);
    // A generator a clearance reaches shuts down; one already shutting down
    // keeps its counter.
    generators.ForEach([&bombs](Task& t) {
        PLaserGenerator& g = static_cast<PLaserGenerator&>(t);
        Task* const end = bombs.Sentinel();
        for (Task* m = end->next; m != end; m = m->next) {
            if (!BombReachesPoint(*static_cast<MyBomb*>(m), g.x, g.y)) continue;
            StopGenerator(g);
            return;
        }
    });
}

void BombsVersusEnemies(TaskList& bombs, TaskList& enemies, BombKill kill) {
    if (bombs.Empty()) return;
    // Once a boss's sweep has been met, every later kill of the pass is silent.
    bool silent = false;
    enemies.ForEach([&](Task& t) {
        Enemy& enemy = static_cast<Enemy&>(t);
        Task* const end = bombs.Sentinel();
        for (Task* m = end->next; m != end; m = m->next) {
            MyBomb& bomb = *static_cast<MyBomb*>(m);
            if (bomb.kind == kBombSweep) silent = true;
            if (!BombHitsEnemy(bomb, enemy)) continue;
            if (kill != nullptr) {
                kill(enemy, silent);
            } else {
                enemy.Destroy(1);
            }
            return;
        }
    });
}

void BombsVersusBosses(TaskList& bombs, TaskList& bosses) {
    bosses.ForEach([&bombs](Task& t) {
        Unit& boss = static_cast<Unit&>(t);
        Task* const end = bombs.Sentinel();
        for (Task* m = end->next; m != end; m = m->next)
            if (BombHitsEnemy(*static_cast<MyBomb*>(m), boss)) return;
    });
}
