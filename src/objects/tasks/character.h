// Every moving object: a task with a position, a velocity and a frame count.
#pragma once

#include <cstdint>

#include "objects/tasks/task.h"

class Character : public Task {
public:
    float x, y;      // field coordinates (0..420, 0..540; drawn at x + 10, y + 10)
    float vx, vy;    // pixels per frame, added by Move
    int32_t count;   // frames since construction; Update sees 0 on the first frame

    explicit Character(TaskList& owner, float x = 0.0f, float y = 0.0f, float vx = 0.0f,
                       float vy = 0.0f);

    // Virtual operations in slot order after Task::Destroy.
    // x += vx, y += vy, count += 1, then CheckAlive().
    virtual bool Move();
    // The object's own behaviour each frame, before Move.
    virtual void Update() {}
    // False when the object must be removed. By default the field bounds
    // rule (InBounds), which most moving objects use.
    virtual bool CheckAlive();
    virtual void Draw() {}
};

// The per-frame pass of a list of Character objects, oldest first: Update,
// then Move, and the object is released when Move reports it gone. An
// object destroyed during its own Update is not moved; any object may
// destroy any other or spawn new ones without breaking the pass.
void UpdateAll(TaskList& list);
