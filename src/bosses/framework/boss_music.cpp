// A stage boss takes over the music: the stage piece fades out over a
// second, then the boss's piece starts from its top.
#include "app/config.h"
#include "app/assets/music.h"
#include "bosses/framework/boss.h"

void Boss::SwitchMusicStep(int fromTrack, int toTrack) {
    // Spell practice plays the boss's piece from the start.
    if (practising) return;
    if (attackFrames < 60) {
        const int v = static_cast<int>((1.0f - 0.02f * static_cast<float>(attackFrames)) *
                                       static_cast<float>(GameConfig.bgmVolume));
        if (v > 0) SetMusicVolume(v, fromTrack);
    } else if (attackFrames == 60) {
        StopMusic(fromTrack);
        PlayMusic(toTrack, true);
    }
}
