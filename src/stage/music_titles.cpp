#include "stage/music_titles.h"

#include "app/data/game_texts.h"

namespace {

// Rows 0..4: one line per track (title screen, stage 1, boss 1, stage 2,
// boss 2). Rows 6 + 2i and 7 + 2i: the same track as a title line and a line
// saying where it plays, for the notices that show two rows.
constexpr const char* kRowTexts[kMusicTitleRows] = {
    "music.0", "music.1", "music.2", "music.3", "music.4", "",
    "music.0", "music.title_theme", "music.1", "music.stage1_theme", "music.2", "music.boss1_theme",
    "music.3", "music.stage2_theme", "music.4", "music.boss2_theme",
};

}  // namespace

const char* MusicTitleRow(int row) {
    if (row < 0 || row >= kMusicTitleRows || kRowTexts[row][0] == '\0') return "";
    return GameText(kRowTexts[row]);
}
