// The spell-card result banners drawn over the whole screen: captured, failed,
// timed out and the last card's banner, each with its bonus.
#pragma once

#include <cstdint>

#include "objects/tasks/task.h"

class TaskList;

// 100 frames for kinds 2 and 4, 120 for 1, 3 and 5, 0 otherwise.
int32_t GlobalInfoLifetime(int32_t kind);

class GlobalInfo : public Task {
public:
    GlobalInfo(TaskList& list, int32_t kind, int32_t value);

    // elapsed + 1; false once elapsed exceeds the lifetime.
    bool Step();
    // Draws on GameScreen coordinates; leaves blend none.
    void Draw() const;

    int32_t kind;
    int32_t value;  // the bonus shown
    int32_t elapsed = 0;
};

// Creates a banner; false when the list is null or has no free node.
bool CreateBanner(TaskList* infos, int32_t kind, int32_t value);
// The stage's banner pass: step each, destroying those past their lifetime.
void StepBanners(TaskList& infos);
void DrawBanners(TaskList& infos);
