// Notices inside the field: text lines, spell cut-ins, attack results, music
// titles, title cards and the invisible notices that only emit particles.
#pragma once

#include <cstdint>

#include "app/input.h"
#include "objects/tasks/task.h"

class TaskList;

// Lifetime in frames by kind; 0 for kinds that show nothing.
int32_t NoticeLifetime(int32_t kind);

// Where notices put their particles (the stage's particle list).
class NoticeParticles {
public:
    virtual ~NoticeParticles() = default;
    virtual void Emit(int type, float x, float y, int param) = 0;
};

class Information : public Task {
public:
    Information(TaskList& list, int32_t kind, int32_t value);

    // One frame: elapsed + 1, then the kind's own step. False once elapsed
    // exceeds the lifetime (the caller destroys the notice). particles may
    // be null; the random draws happen all the same, so replays keep step.
    bool Step(const FrameInput& input, NoticeParticles* particles);
    // Draws in field-picture coordinates; leaves blend none.
    void Draw() const;

    int32_t kind;
    int32_t value;
    int32_t elapsed = 0;
};

// Creates a notice; false when the list is null or has no free node.
bool CreateInformation(TaskList* notices, int32_t kind, int32_t value);
// The stage's notice pass: each notice's step, a false step destroys it.
void StepNotices(TaskList& notices, const FrameInput& input, NoticeParticles* particles);
void DrawNotices(TaskList& notices);
