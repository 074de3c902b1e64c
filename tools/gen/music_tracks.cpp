/*
 * Runs the six composers in order and returns their songs together.
 */
#include "music_tracks.h"

std::vector<Song> ComposeSongs() { return {TitleTheme(), Stage1Theme(), Boss1Theme(), Stage2Theme(), Boss2Theme(), ResultTheme()}; }
