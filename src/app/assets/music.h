// Background music: one of the five tracks of the sound table, looping.
#pragma once

// Sets the track's loop point; unless the music volume is 0, sets its volume
// and starts it from the top (a playing track restarts only with `restart`).
void PlayMusic(int track, bool restart);
void StopMusic(int track);
// Changes the volume of a playing track (percent 0..100).
void SetMusicVolume(int percent, int track);
// A scene's leaving fades the track: at `frame` of `frames` its volume is
// that much below the music volume (silent at the end).
void FadeMusic(int track, int frame, int frames);
