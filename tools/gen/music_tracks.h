// The game's music tracks, in the order of the game's track numbers: the
// title, the two stages and their bosses, and the quiet piece after the run.
// One source file each.
#pragma once

#include <vector>

#include "music_score.h"

Song TitleTheme();
Song Stage1Theme();
Song Boss1Theme();
Song Stage2Theme();
Song Boss2Theme();
Song ResultTheme();

std::vector<Song> ComposeSongs();
