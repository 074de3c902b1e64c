// The base of every in-game object: a node of one task list.
//
// Objects are built in place in the nodes of their list's pool and are never
// destroyed with delete or a destructor call: a released node keeps its bytes
// until a new object is built over it. Task classes therefore hold no
// resources (every class must stay trivially destructible).
#pragma once

#include <cstdint>

class TaskList;
class ObjectPool;

class Task {
public:
    TaskList* list;  // the list that owns the node
    Task* prev;      // previous node (the sentinel for the oldest object)
    Task* next;      // next node; while the node is free, the free-chain link
    uint8_t alive;   // 1 while linked in its list, 0 once Destroy has run

    // Sets list and appends the node at the tail of owner, alive = 1. The
    // node must come from owner.TakeNode().
    explicit Task(TaskList& owner);

    // Unlinks the object and clears alive; with bit 0 of release set the node
    // also goes back to the front of the pool's free chain. A second call on
    // an object that is no longer alive does nothing, so a node can never sit
    // in the free chain twice.
    virtual void Destroy(int release);

private:
    friend class ObjectPool;
    struct Unlinked {};
    // Heads (sentinel, free head) and free nodes: linked to themselves, not alive.
    Task(TaskList* owner, Unlinked);
};
