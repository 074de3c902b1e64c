/*
 * Ties an object's time in play to its list's links.
 */
#include "objects/tasks/task.h"

#include "objects/tasks/task_list.h"

Task::Task(TaskList& owner) : list(&owner), prev(nullptr), next(nullptr), alive(0) {
    owner.Append(this);
    alive = 1;
}

Task::Task(TaskList* owner, Unlinked) : list(owner), prev(this), next(this), alive(0) {}

void Task::Destroy(int release) {
    if (!alive) return;
    // Must precede Release, which overwrites the next pointer that Unlink reads.
    list->Unlink(this);
    alive = 0;
    if (release & 1) list->Pool().Release(this);
}
