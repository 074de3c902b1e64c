// PlayState as one JSON object, for checks on a headless run.
#pragma once

#include <string>

#include "headless/stage_watch.h"
#include "app/play_state.h"

// With a watch that has seen a stage, the stage's fields follow the play
// state's: the ship, the field, the bullets and the runner's own counts.
std::string PlayStateJson(const PlayStateRecord& state, const StageWatch* watch = nullptr);
// Written through a temporary file and a rename; false when it cannot be.
bool WritePlayStateJson(const std::string& nativePath, const StageWatch* watch = nullptr);
