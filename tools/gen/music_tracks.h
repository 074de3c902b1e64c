// The game's five music tracks, in the order of the game's track numbers.
#pragma once

#include <vector>

#include "music_score.h"

std::vector<Song> ComposeSongs();
