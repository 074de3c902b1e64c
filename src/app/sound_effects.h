// Playing the sound effects of the sound table.
#pragma once

#include "app/sound_table.h"

// Unless the effect volume is 0: sets the effect's volume to `scale` of the
// player's effect volume and starts it from the top when `restart` is set or
// it is not playing already.
void PlaySoundEffect(SoundId sound, bool restart, float scale);
