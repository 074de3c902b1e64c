// Waits for every sound still decoding in the background (KitEnd calls it, so
// no worker outlives the kit).
#pragma once

void FinishSoundDecoding();
