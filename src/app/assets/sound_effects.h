// Playing the sound effects of the sound table.
#pragma once

#include <cstdint>

#include "app/assets/sound_table.h"

// Unless the effect volume is 0: sets the effect's volume to `scale` of the
// player's effect volume and starts it from the top when `restart` is set or
// it is not playing already.
void PlaySoundEffect(SoundId sound, bool restart, float scale);

// How often the game asked for the effect since the program started, played
// or not (no kit, volume 0): what the tests of the game's rules look at.
uint32_t SoundEffectRequests(SoundId sound);
