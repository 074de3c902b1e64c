// The sound table and its loading.
#include "app/assets/sound_table.h"

#include <cstring>

// Indexed by MusicTrack, so the order must match that enum. PlayMusic hands the second value to
// the kit: opening.ogg loops back to 1000 ms, so its first second is not repeated.
const MusicInfo kMusicTracks[kMusicTrackCount] = {
    {"audio\\opening.ogg", 1000}, {"audio\\stage1.ogg", 14164}, {"audio\\boss1.ogg", 1680},
    {"audio\\stage2.ogg", 34778}, {"audio\\boss2.ogg", 11316}, {"audio\\result.ogg", 3000},
};

// Indexed by SoundId: audio\Graze.ogg is entry 33, as is kSoundGraze. Two swapped lines would
// still load and simply play the wrong effects, so change this list and the enum together.
const char* const kSoundFiles[kSoundCount] = {
    "audio\\Shot_Tessaly.ogg",
    "audio\\Shot_Pelliwen.ogg",
    "audio\\Shot_Morrit.ogg",
    "audio\\ShotHit_Tessaly.ogg",
    "audio\\ShotHit_Pelliwen.ogg",
    "audio\\ShotHit_Morrit.ogg",
    "audio\\ShotHit_Orlenne.ogg",
    "audio\\ShotHit_Haskett.ogg",
    "audio\\Bomb_Tessaly1.ogg",
    "audio\\Bomb_Tessaly2.ogg",
    "audio\\Bomb_Pelliwen.ogg",
    "audio\\Bomb_Morrit.ogg",
    "audio\\Bomb_Orlenne.ogg",
    "audio\\Bomb_Haskett.ogg",
    "audio\\BombHit_Tessaly.ogg",
    "audio\\BombHit_Pelliwen.ogg",
    "audio\\BombHit_Morrit.ogg",
    "audio\\Spell_Assert.ogg",
    "audio\\Spell_Get.ogg",
    "audio\\Spell_Failed.ogg",
    "audio\\Spell_Timeout.ogg",
    "audio\\Spell_Absorb.ogg",
    "audio\\Spell_Doteat.ogg",
    "audio\\OK.ogg",
    "audio\\Cancel.ogg",
    "audio\\Decision.ogg",
    "audio\\Charged.ogg",
    "audio\\Shot1.ogg",
    "audio\\Shot2.ogg",
    "audio\\Fennick_ExCharge.ogg",
    "audio\\Fennick_ExShot.ogg",
    "audio\\Brevalle_ExCharge.ogg",
    "audio\\Brevalle_ExShot.ogg",
    "audio\\Graze.ogg",
    "audio\\Crash1.ogg",
    "audio\\Crash2.ogg",
    "audio\\Crash3.ogg",
    "audio\\Crash4.ogg",
    "audio\\Crash5.ogg",
    "audio\\Miss.ogg",
    "audio\\Fsp.ogg",
    "audio\\Bsp.ogg",
    "audio\\Laser1.ogg",
    "audio\\Laser2.ogg",
    "audio\\EShot_Normal.ogg",
    "audio\\EShot_Normal2.ogg",
    "audio\\EShot_Normal3.ogg",
    "audio\\EShot_Normal4.ogg",
    "audio\\EShot_Burst.ogg",
    "audio\\EShot_Burst2.ogg",
    "audio\\EShot_Burst3.ogg",
    "audio\\EShot_Laser.ogg",
    "audio\\EShot_Move.ogg",
    "audio\\EShot_Spread.ogg",
    "audio\\EShot_Spread2.ogg",
    "audio\\EShot_Spread2.ogg",
    "audio\\Charge1.ogg",
    "audio\\Charge2.ogg",
    "audio\\Charge3.ogg",
    "audio\\Appear_Enemy1.ogg",
    "audio\\Item_Extend.ogg",
    "audio\\Item_Bomb.ogg",
};

KitSound MusicSounds[kMusicTrackCount] = {-1, -1, -1, -1, -1, -1};
// Any slot without its own -1 would start as 0, and ReleaseSounds would pass that to DeleteSound.
KitSound SoundEffects[kSoundCount] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1
};
// Stops the build when the enum grows or shrinks. The arrays alone would not: a list that is too
// short compiles, with null names in kSoundFiles and zeros in SoundEffects.
static_assert(kSoundCount == 62);

namespace {
// Given to the kit for music tracks as well as effects.
constexpr int kPlaysPerSound = 3;  // overlapping plays of one sound
}  // namespace

void ReleaseSounds() {
    for (KitSound& sound : MusicSounds) {
        if (sound != -1) DeleteSound(sound);
        sound = -1;
    }
    for (KitSound& sound : SoundEffects) {
        if (sound != -1) DeleteSound(sound);
        sound = -1;
    }
}

bool LoadSounds() {
    ReleaseSounds();
    for (int i = 0; i < kMusicTrackCount; ++i) {
        MusicSounds[i] = LoadSoundFile(kMusicTracks[i].file, kPlaysPerSound);
        if (MusicSounds[i] == -1) return false;
    }
    for (int i = 0; i < kSoundCount; ++i) {
        SoundEffects[i] = LoadSoundFile(kSoundFiles[i], kPlaysPerSound);
        // What was loaded before the failure stays usable until ReleaseSounds; the slots after it
        // keep -1, which PlaySoundEffect skips.
        if (SoundEffects[i] == -1) return false;
    }
    return true;
}

// Scans in slot order, so audio\EShot_Spread2.ogg gives slot 54 and never 55; the second slot is
// reached only through its constant. The match is exact, including case and the backslash.
SoundId SoundByFile(const char* file) {
    if (file)
        for (int i = 0; i < kSoundCount; ++i)
            if (std::strcmp(kSoundFiles[i], file) == 0) return static_cast<SoundId>(i);
    // Also the answer for a null name. It is not a valid index, but PlaySoundEffect and
    // SoundEffectRequests check for it.
    return kSoundCount;
}
