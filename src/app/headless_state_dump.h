// PlayState as one JSON object, for checks on a headless run.
#pragma once

#include <string>

#include "app/play_state.h"

std::string PlayStateJson(const PlayStateRecord& state);
// Written through a temporary file and a rename; false when it cannot be.
bool WritePlayStateJson(const std::string& nativePath);
