#include "stage/music_titles.h"

#include <cstring>
#include <string>

#include "kit/text/text_encoding.h"

namespace {

// Rows 0..4: one line per track (title screen, stage 1, boss 1, stage 2,
// boss 2). Rows 6 + 2i and 7 + 2i: the same track as a title line and a line
// saying where it plays, for the notices that show two rows.
constexpr const char* kTitlesUtf8[kMusicTitleRows] = {
    "♪ 夜明けを告げる風見鶏",
    "♪ 紅葉の回廊を抜けて",
    "♪ 秋空に舞う風の刃",
    "♪ 霧雨の渓谷",
    "♪ 星を編む人形師",
    "",
    "♪ 夜明けを告げる風見鶏",
    "～ タイトル画面のテーマ",
    "♪ 紅葉の回廊を抜けて",
    "～ 一面のテーマ",
    "♪ 秋空に舞う風の刃",
    "～ 一面ボスのテーマ",
    "♪ 霧雨の渓谷",
    "～ 二面のテーマ",
    "♪ 星を編む人形師",
    "～ 二面ボスのテーマ",
};

struct Table {
    char rows[kMusicTitleRows][kMusicTitleRowBytes];
    Table() {
        for (int i = 0; i < kMusicTitleRows; ++i) {
            std::string sjis = Utf8ToSjis(kTitlesUtf8[i]);
            // Every row fits; cutting would only ever drop whole rows' tails.
            std::size_t n = sjis.size() < kMusicTitleRowBytes - 1 ? sjis.size() : kMusicTitleRowBytes - 1;
            std::memset(rows[i], 0, kMusicTitleRowBytes);
            std::memcpy(rows[i], sjis.data(), n);
        }
    }
};

}  // namespace

const char* MusicTitleRow(int row) {
    static const Table table;
    if (row < 0 || row >= kMusicTitleRows) return "";
    return table.rows[row];
}
