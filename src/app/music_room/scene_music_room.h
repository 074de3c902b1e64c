// The music room, opened from the title: the game's pieces listed with their
// titles and a few lines about each; the chosen one plays from its top and
// loops as in the game, and the room shows what plays, for how long and
// where in the piece it is.
#pragma once

#include <cstdint>

#include "app/menus/menu_cursor.h"
#include "app/scene.h"

constexpr int32_t kMusicRoomFadeFrames = 30;   // fade-in (input ignored) and fade-out to the title

// Where a piece of `lengthMs` that loops back to `loopMs` is after playing
// for `playedMs`: straight through once, then round the loop.
int MusicPositionMs(int playedMs, int lengthMs, int loopMs);

class Scene_MusicRoom : public Scene_Base {
public:
    Scene_MusicRoom();

    bool Init(uint8_t skipFrame) override;
    bool Finalize() override;
    int Update() override;
    void Draw() override;

    MenuCursor list;        // one item per piece of the sound table
    int32_t playing = -1;   // the piece playing, -1 before the first choice
    int32_t playStartMs = 0;

    // How long the piece has been playing (kit clock).
    int32_t PlayedMs() const;

private:
    void Play(int track);

    // music_room_draw.cpp
    void DrawList();
    void DrawNotes();
    void DrawNowPlaying();
};
