/*
 * Walks the enemy list once for each layer, thirteen passes, so an enemy with a drawLayer above 12
 * is never drawn.
 */
#include "objects/enemies/enemy_base.h"
#include "objects/tasks/task_list.h"

void DrawEnemyLayers(TaskList& bosses, TaskList& enemies) {
    bosses.ForEach([](Task& t) { static_cast<Unit&>(t).DrawUnit(); });
    for (int layer = 12; layer >= 0; --layer) {
        enemies.ForEach([layer](Task& t) {
            Enemy& e = static_cast<Enemy&>(t);
            if (e.drawLayer == layer) e.DrawUnit();
        });
    }
}
