// The music-title table shown by the music-title notice: one 64-byte
// Shift-JIS row per line.
#pragma once

constexpr int kMusicTitleRowBytes = 64;
constexpr int kMusicTitleRows = 16;

// Row `row` of the table (Shift-JIS); "" for a row out of range or unused.
const char* MusicTitleRow(int row);
