/*
 * Runs the music room: a fade-in, a menu whose choice starts a piece, and a fade-out to the title.
 * Update hands the chosen row to Play, which records the track and its start time; PlayedMs and
 * MusicPositionMs turn these into the times the drawing shows. Cancelling starts subCounting, and
 * from then on Update only fades.
 */
#include "app/music_room/scene_music_room.h"

#include "app/assets/music.h"
#include "app/assets/sound_effects.h"
#include "app/assets/sound_table.h"
#include "kit/kit.h"
#include "kit/text/text_encoding.h"

namespace {

void Log(const char* utf8) { LogLine(Utf8ToSjis(utf8)); }

}  // namespace

int MusicPositionMs(int playedMs, int lengthMs, int loopMs) {
    if (playedMs < 0 || lengthMs <= 0) return 0;
    if (playedMs < lengthMs) return playedMs;
    // A loop point at or past the end loops to the start, as the mixer does.
    const int loop = loopMs >= 0 && loopMs < lengthMs ? loopMs : 0;
    // With length 100000 and loop 20000, 190000 ms played gives 20000 + 90000 % 80000 = 30000. The
    // divisor is at least 1, as loop is below lengthMs.
    return loop + (playedMs - lengthMs) % (lengthMs - loop);
}

Scene_MusicRoom::Scene_MusicRoom() : list(MakeMenuCursor(kMusicTrackCount, true, true)) {}

bool Scene_MusicRoom::Init(uint8_t skipFrame) {
    Log("ミュージックルームへ遷移しました。\n");
    ResetLoopFields(skipFrame);
    playing = -1;
    return true;
}

bool Scene_MusicRoom::Finalize() {
    if (playing >= 0) StopMusic(playing);
    Log("ミュージックルームを終了しました。\n");
    return true;
}

int32_t Scene_MusicRoom::PlayedMs() const { return playing >= 0 ? GetTimeMs() - playStartMs : 0; }

void Scene_MusicRoom::Play(int track) {
    if (playing >= 0 && playing != track) StopMusic(playing);
    PlayMusic(track, true);  // from the top, also when it was playing
    playing = track;
    playStartMs = GetTimeMs();
}

int Scene_MusicRoom::Update() {
    if (subCounting != 0) {
        if (playing >= 0) FadeMusic(playing, subFrames, kMusicRoomFadeFrames);
        // Tested with > so that the fade's last step, 30 of 30, is still applied before leaving.
        return subFrames > kMusicRoomFadeFrames ? kSceneTitle : kSceneStay;
    }
    if (frameCount <= kMusicRoomFadeFrames) return kSceneStay;
    const int result = list.Step();
    if (result == kMenuDecided) {
        Play(list.selected);
    } else if (result == kMenuCancelled) {
        PlaySoundEffect(kSoundCancel, true, 1.0f);
        subCounting = 1;
        subFrames = 0;
    }
    return kSceneStay;
}
