// What every fuzz target shares. The game's readers take their files from
// fixed paths under the working directory, so a target writes each input to
// its path in a scratch directory and runs the reader on it as the game does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Once per process (later calls do nothing): a fresh scratch working
// directory with the game's folders, the game's log thrown away and message
// boxes answered without showing. The directory is $ORRANDEL_FUZZ_SCRATCH
// when set (the run script removes it), else a new one under /dev/shm or /tmp.
void StartFuzzScratch();

// Writes the bytes as the file at a game path ("dat\\score.dat"), replacing it.
void PutGameFile(std::string_view gamePath, const uint8_t* data, size_t size);
void PutGameFile(std::string_view gamePath, std::string_view bytes);
// Removes the file at a game path if it is there.
void RemoveGameFile(std::string_view gamePath);
