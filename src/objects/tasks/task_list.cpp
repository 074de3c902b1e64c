/*
 * Keeps the ring of nodes and the walks running over it consistent.
 */
#include "objects/tasks/task_list.h"

TaskList::TaskList(int capacity, std::size_t objectSize) : pool_(*this, capacity, objectSize) {}

// In an empty list sentinel->prev is the sentinel itself, so the first node needs no special case.
void TaskList::Append(Task* node) {
    Task* sentinel = Sentinel();
    node->prev = sentinel->prev;
    node->next = sentinel;
    sentinel->prev->next = node;
    sentinel->prev = node;
}

void TaskList::Unlink(Task* node) {
    // A walk standing on this node continues from the node before it.
    for (Walk* walk = walks_; walk != nullptr; walk = walk->outer) {
        // With A, B, C and a walk on B, removing B moves the anchor to A, whose next becomes C.
        if (walk->anchor == node) walk->anchor = node->prev;
    }
    node->prev->next = node->next;
    node->next->prev = node->prev;
}

void TaskList::DestroyAll() {
    ForEach([](Task& task) { task.Destroy(1); });
}
