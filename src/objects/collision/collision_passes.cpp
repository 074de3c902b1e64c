#include "objects/collision/collision_passes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "objects/enemies/enemy_base.h"
#include "objects/tasks/list_capacities.h"
#include "objects/tasks/task_list.h"
#include "player/my_shot.h"
#include "player/my_shot_kinds.h"
#include "stage/stage_score.h"

namespace {

// Points for the damage a shot deals: a hundred for every whole ten.
void AddDamagePoints(int32_t d) {
    const int64_t points = static_cast<int64_t>(d / 10) * 100;
    if (points >= 0) AddScore(static_cast<int32_t>(std::min<int64_t>(points, INT32_MAX)));
}

// The shot's damage scaled by the unit's rate, taken from its hit points.
void Damage(MyShot& shot, Unit& unit) {
    if (unit.Undamageable()) return;
    const float scaled = static_cast<float>(ShotDamage(shot)) * unit.damageRate;
    // Saturated: a float beyond the int range has no defined conversion.
    const int32_t d = !(scaled >= -2147483648.0f) ? INT32_MIN
                      : scaled >= 2147483648.0f    ? INT32_MAX
                                                   : static_cast<int32_t>(scaled);
    const int64_t hp = static_cast<int64_t>(unit.hp) - std::max(d, 0);
    unit.hp = static_cast<int32_t>(std::max<int64_t>(hp, INT32_MIN));
    AddDamagePoints(d);
}

}  // namespace

void ShotsVersusEnemies(TaskList& shots, TaskList& enemies) {
    if (shots.Empty()) return;
    // The shots in list order, gathered once: every enemy runs through them,
    // and most are far from it. No shot joins the list during the pass.
    struct Near {
        MyShot* shot;
        float x, y;
    };
    Near near[kMyShotListSize];
    int n = 0;
    Task* const end = shots.Sentinel();
    for (Task* t = end->next; t != end && n < kMyShotListSize; t = t->next) {
        MyShot* s = static_cast<MyShot*>(t);
        near[n++] = {s, s->x, s->y};
    }
    enemies.ForEach([&](Task& t) {
        Enemy& e = static_cast<Enemy&>(t);
        if (e.Untouchable()) return;  // no shot can strike it
        // Beyond this on either axis no shot can reach it (a pixel to spare).
        const float reach = static_cast<float>(e.HitRadius()) + kLongestShotReach + 1.0f;
        for (int i = 0; i < n; ++i) {
            Near& c = near[i];
            if (c.shot == nullptr || std::fabs(c.x - e.x) > reach || std::fabs(c.y - e.y) > reach) continue;
            MyShot& s = *c.shot;
            if (!ShotHits(s, e)) continue;
            Damage(s, e);
            if (e.hp <= 0) KillEnemy(e, false);
            s.Destroy(1);
            c.shot = nullptr;  // spent
            return;
        }
    });
}

void ShotsVersusBosses(TaskList& shots, TaskList& bosses) {
    bosses.ForEach([&shots](Task& t) {
        Unit& b = static_cast<Unit&>(t);
        shots.ForEach([&b](Task& n) {
            MyShot& s = static_cast<MyShot&>(n);
            if (!ShotHits(s, b)) return;
            Damage(s, b);
            s.Destroy(1);
        });
    });
}

void KillRequestPass(TaskList& enemies) {
    enemies.ForEach([](Task& t) {
        Enemy& e = static_cast<Enemy&>(t);
        if (e.killRequest != 0) KillEnemy(e, false);
    });
}

void KillEnemy(Enemy& enemy, bool silent) {
    enemy.Kill(silent);
    enemy.OnKilled();
    enemy.Destroy(1);
}
