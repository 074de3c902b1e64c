// The program from start-up to shutdown: loads everything in its fixed order,
// runs the scene sequence and releases everything again.
#pragma once

#include <functional>

#include "app/scene_sequence.h"

// Returns the program's exit code: 0 after a normal quit or a closed window,
// -1 after any failure. Kit options are set by the caller beforehand.
int RunGame(const SceneFactory& makeScene = MakeGameScene);

// Called after each step (0..51) of the caution fade is drawn on the back
// buffer, before it is shown; the headless runner takes screenshots with it.
void SetCautionFadeHook(std::function<void(int step)> hook);
