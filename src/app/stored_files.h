// The files the game keeps for the player and writes through a temporary file
// beside each (settings, scores, spell results, replays and their stage
// files, the save log), by their stored names.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> StoredFileNames();

// Removes what a write stopped part-way (a kill, a power cut) left beside
// each stored file. At start-up, before anything is written.
void RemoveStaleTemporaryFiles();
