// Playing the music tracks with the player's music volume.
#include "app/assets/music.h"

#include "app/config.h"
#include "app/assets/sound_table.h"
#include "kit/kit.h"

namespace {
KitSound TrackSound(int track) {
    return (track >= 0 && track < kMusicTrackCount) ? MusicSounds[track] : -1;
}
}  // namespace

void PlayMusic(int track, bool restart) {
    KitSound sound = TrackSound(track);
    if (sound == -1) return;
    SetSoundLoopPoint(kMusicTracks[track].loopPointMs, sound);
    // Volume 0 means the player switched the music off: the track stays
    // silent until the options raise the volume and call this again.
    if (GameConfig.bgmVolume == 0) return;
    SetSoundVolume(GameConfig.bgmVolume * 255 / 100, sound);
    if (IsSoundPlaying(sound)) {
        if (!restart) return;
        StopSound(sound);
    }
    PlaySound(sound, true, true);
}

void StopMusic(int track) {
    KitSound sound = TrackSound(track);
    if (sound != -1 && IsSoundPlaying(sound)) StopSound(sound);
}

void FadeMusic(int track, int frame, int frames) {
    if (frames <= 0) return;
    const int percent = static_cast<int>((1.0 - static_cast<double>(frame) / frames) * GameConfig.bgmVolume);
    if (percent > 0) SetMusicVolume(percent, track);
}

void SetMusicVolume(int percent, int track) {
    KitSound sound = TrackSound(track);
    if (sound != -1 && IsSoundPlaying(sound)) SetSoundVolume(percent * 255 / 100, sound);
}
