/*
 * Steps each object of a list through one frame, with the virtual Update, Move and CheckAlive
 * deciding whether its node returns to the pool.
 */
#include "objects/tasks/character.h"

#include "objects/tasks/field_bounds.h"
#include "objects/tasks/task_list.h"

Character::Character(TaskList& owner, float x_, float y_, float vx_, float vy_)
    : Task(owner), x(x_), y(y_), vx(vx_), vy(vy_), count(0) {}

bool Character::Move() {
    x = x + vx;
    y = y + vy;
    count = count + 1;
    return CheckAlive();
}

bool Character::CheckAlive() { return InBounds(*this); }

void UpdateAll(TaskList& list) {
    list.ForEach([&list](Task& task) {
        auto& object = static_cast<Character&>(task);
        object.Update();
        // Destroyed (and perhaps its node already reused) during Update.
        if (!list.IsVisiting(&object)) return;
        // An overriding Move may destroy the object too, so the walk is asked again before
        // Destroy.
        if (!object.Move() && list.IsVisiting(&object)) object.Destroy(1);
    });
}
