// Drawing of the music room: the list of pieces, the notes on the chosen
// one, what plays with its time and place in the piece, the help lines and
// the fades.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/assets/fonts.h"
#include "app/assets/sound_table.h"
#include "app/config.h"
#include "app/data/game_texts.h"
#include "app/menus/gradient_text.h"
#include "app/menus/menu_panel.h"
#include "app/menus/play_marks.h"
#include "app/music_room/scene_music_room.h"
#include "kit/kit.h"
#include "records/scene_text.h"
#include "records/screen_cover.h"

namespace {

const KitColor kShadow = MakeColor(16, 16, 16), kWhite = MakeColor(255, 255, 255), kGrey = MakeColor(150, 150, 150);
const KitColor kGold = MakeColor(255, 214, 120);

// Texts by name: each piece's title and where it plays, and its notes.
const char* const kTitles[kMusicTrackCount] = {"music.0", "music.1", "music.2", "music.3", "music.4", "music.5"};
// Indexed by track number like kTitles, so both lists must keep the same order.
const char* const kPlaces[kMusicTrackCount] = {"music.title_theme",  "music.stage1_theme", "music.boss1_theme",
                                               "music.stage2_theme", "music.boss2_theme",  "music.result_theme"};
// Track 2 gives the text name "musicroom.note.2".
std::string NoteName(int track) { return "musicroom.note." + std::to_string(track); }

// Row i starts at 84 + 45 * i. Row 5 starts at 309 and its highlight would end at 351, just above
// the notes panel at 360.
constexpr int kListTop = 84, kRowHeight = 45;

// Whole seconds, rounded down, with negative times shown as 0:00. Minutes run on past 59: 125900
// ms gives 2:05 and 3725000 ms gives 62:05.
std::string Clock(int ms) {
    char text[16];
    const int s = std::max(ms, 0) / 1000;
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

// The lines of a text (a named text keeps its line breaks).
template <typename F>
void EachLine(const std::string& text, F f) {
    size_t start = 0;
    for (int i = 0;; ++i) {
        const size_t end = text.find('\n', start);
        f(i, text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

int Centred(const char* text, KitFont font) { return (800 - TextWidth(text, font)) / 2; }

}  // namespace

void Scene_MusicRoom::Draw() {
    DrawDimmedTitleBack();

    GradientText({255, 255, 255}, {127, 127, 127}, 5, GameText("musicroom.title"), FontOfSize(32), 100, 30, 34,
                 kShadow);
    DrawList();
    DrawNotes();
    DrawNowPlaying();
    const KitFont help = FontOfSize(20);
    for (const auto& [name, y] : {std::pair{"musicroom.help", 542}, std::pair{"musicroom.help.back", 568}}) {
        const char* text = GameText(name);
        ShadowedText(text, Centred(text, help), y, help, MakeColor(32, 32, 32));
    }

    // The loop counts a frame before drawing it, so the level starts at 255 - 8 = 247, is 128 at
    // frame 15, and the cover is gone from frame 30.
    if (frameCount < kMusicRoomFadeFrames) CoverScreen(255 - 255 * frameCount / kMusicRoomFadeFrames);
    // Update leaves when subFrames is 31, and that frame can still be drawn: 255 * 31 / 30 is 263,
    // hence the cap.
    if (subCounting != 0) CoverScreen(std::min(255, 255 * subFrames / kMusicRoomFadeFrames));
    SetBlendMode(kBlendNone, 255);
}

void Scene_MusicRoom::DrawList() {
    const KitFont font = FontOfSize(24), small = FontOfSize(14);
    for (int i = 0; i < kMusicTrackCount; ++i) {
        const int y = kListTop + kRowHeight * i;
        const char* title = GameText(kTitles[i]);
        // Selected and playing are separate: the cursor can move on while another piece plays.
        if (i == list.selected) {
            // Only the highlight is see-through. Full opacity has to return before the title is
            // drawn over it.
            SetBlendMode(kBlendAlpha, 96);
            DrawRectangle(110, y - 3, 730, y + kRowHeight - 3, MakeColor(60, 40, 90), true);
            SetBlendMode(kBlendAlpha, 255);
            GradientText({255, 255, 255}, {160, 160, 160}, 5, title, font, 150, y, 24, kShadow);
        } else {
            ShadowedText(title, 150, y, font, kShadow, MakeColor(120, 120, 120));
        }
        // The piece playing carries the play mark.
        if (i == playing) DrawPlayTriangle(120, y + 3, 18, kGold);
        ShadowedText(GameText(kPlaces[i]), 170, y + 25, small, kShadow, i == list.selected ? kWhite : kGrey);
    }
}

void Scene_MusicRoom::DrawNotes() {
    DrawMenuPanel(100, 360, 740, 450, 210);
    SetBlendMode(kBlendAlpha, 255);
    const KitFont font = FontOfSize(16);
    // The notes follow the cursor, not the piece playing. Lines start at 372, 396 and 420; a
    // fourth at 444 would run over the panel's lower edge at 450.
    EachLine(GameText(NoteName(list.selected)), [&](int i, const std::string& line) {
        ShadowedText(line, 122, 372 + 24 * i, font, kShadow);
    });
}

// Draws as much as is known and returns early otherwise: with nothing chosen yet, with the music
// volume at 0, or when the piece's length can't be had.
void Scene_MusicRoom::DrawNowPlaying() {
    DrawMenuPanel(100, 458, 740, 534, 210);
    SetBlendMode(kBlendAlpha, 255);
    const KitFont font = FontOfSize(20), small = FontOfSize(14);
    if (playing < 0) {
        ShadowedText(GameText("musicroom.stopped"), 126, 486, font, kShadow, kGrey);
        return;
    }
    DrawPlayTriangle(122, 468, 16, kGold);
    ShadowedText(GameText("musicroom.playing"), 146, 467, small, kShadow, kGold);
    ShadowedText(GameText(kTitles[playing]), 146, 484, font, kShadow);
    if (GameConfig.bgmVolume == 0) {
        ShadowedText(GameText("musicroom.silent"), 146, 510, small, kShadow, kGrey);
        return;
    }
    // How long it has played, and where in the piece it is, with the point
    // the loop comes back to marked on the bar.
    const int played = PlayedMs();
    const std::string playedText = Clock(played);
    ShadowedText(playedText, 720 - TextWidth(playedText, font), 466, font, kShadow, kGold);
    const int length = MusicSounds[playing] != -1 ? GetSoundLengthMs(MusicSounds[playing]) : -1;
    // Also keeps the divisions by length below from dividing by zero.
    if (length <= 0) return;
    const int loop = kMusicTracks[playing].loopPointMs;
    const int at = MusicPositionMs(played, length, loop);
    const int x1 = 146, x2 = 470, y = 516;
    DrawRectangle(x1, y, x2, y + 6, MakeColor(48, 40, 64), true);
    // Multiplied before dividing, or the integer quotient would be 0 for the whole piece. At 30000
    // of 120000 ms the fill ends at 146 + 324 * 30000 / 120000 = 227. MusicPositionMs stays below
    // length, so the fill can't pass x2.
    DrawRectangle(x1, y, x1 + (x2 - x1) * at / length, y + 6, kGold, true);
    const int loopX = x1 + (x2 - x1) * std::clamp(loop, 0, length) / length;
    DrawRectangle(loopX - 1, y - 3, loopX + 1, y + 9, kWhite, true);
    const std::string place = Clock(at) + " / " + Clock(length);
    ShadowedText(place, 484, y - 5, small, kShadow, kGrey);
    const std::string loopText = std::string(GameText("musicroom.loop")) + " " + Clock(loop);
    ShadowedText(loopText, 720 - TextWidth(loopText, small), y - 5, small, kShadow, kGrey);
}
