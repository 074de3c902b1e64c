// The music-title table shown by the music-title notice: one Shift-JIS row
// per line (named texts of the current language, each under 64 bytes).
#pragma once

constexpr int kMusicTitleRowBytes = 64;
constexpr int kMusicTitleRows = 16;

// Row `row` of the table (Shift-JIS); "" for a row out of range or unused.
const char* MusicTitleRow(int row);
