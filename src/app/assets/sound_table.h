// The sound table: the five music tracks and the sound effects, loaded once
// at start-up. Effects are named by enum constant or looked up by file.
#pragma once

#include "kit/kit.h"

// The five tracks of the game's design, then the quiet piece after the run
// (result, name entry, replay menu and records).
enum MusicTrack { kMusicTitle, kMusicStage1, kMusicBoss1, kMusicStage2, kMusicBoss2, kMusicResult, kMusicTrackCount };

// Effect slots in loading order. "audio\EShot_Spread2.ogg" fills two slots
// (kSoundEShotSpread2 and kSoundEShotSpread2b), each with its own plays.
enum SoundId {
    kSoundShotTessaly,
    kSoundShotPelliwen,
    kSoundShotMorrit,
    kSoundShotHitTessaly,
    kSoundShotHitPelliwen,
    kSoundShotHitMorrit,
    kSoundShotHitOrlenne,
    kSoundShotHitHaskett,
    kSoundBombTessaly1,
    kSoundBombTessaly2,
    kSoundBombPelliwen,
    kSoundBombMorrit,
    kSoundBombOrlenne,
    kSoundBombHaskett,
    kSoundBombHitTessaly,
    kSoundBombHitPelliwen,
    kSoundBombHitMorrit,
    kSoundSpellAssert,
    kSoundSpellGet,
    kSoundSpellFailed,
    kSoundSpellTimeout,
    kSoundSpellAbsorb,
    kSoundSpellDoteat,
    kSoundOK,
    kSoundCancel,
    kSoundDecision,
    kSoundCharged,
    kSoundShot1,
    kSoundShot2,
    kSoundFennickExCharge,
    kSoundFennickExShot,
    kSoundBrevalleExCharge,
    kSoundBrevalleExShot,
    kSoundGraze,
    kSoundCrash1,
    kSoundCrash2,
    kSoundCrash3,
    kSoundCrash4,
    kSoundCrash5,
    kSoundMiss,
    kSoundFsp,
    kSoundBsp,
    kSoundLaser1,
    kSoundLaser2,
    kSoundEShotNormal,
    kSoundEShotNormal2,
    kSoundEShotNormal3,
    kSoundEShotNormal4,
    kSoundEShotBurst,
    kSoundEShotBurst2,
    kSoundEShotBurst3,
    kSoundEShotLaser,
    kSoundEShotMove,
    kSoundEShotSpread,
    kSoundEShotSpread2,
    kSoundEShotSpread2b,
    kSoundCharge1,
    kSoundCharge2,
    kSoundCharge3,
    kSoundAppearEnemy1,
    kSoundItemExtend,
    kSoundItemBomb,
    kSoundCount
};

struct MusicInfo {
    const char* file;
    int loopPointMs;  // where playback jumps back to when the track ends
};
extern const MusicInfo kMusicTracks[kMusicTrackCount];
extern const char* const kSoundFiles[kSoundCount];

// Kit handles, -1 until loaded.
extern KitSound MusicSounds[kMusicTrackCount];
extern KitSound SoundEffects[kSoundCount];

// Loads the music tracks, then the effects, in order; false at the first file
// that cannot be loaded. Sounds of an earlier load are deleted first.
bool LoadSounds();
void ReleaseSounds();

// The first slot loaded from the file ("audio\Graze.ogg"), or kSoundCount
// when no slot is.
SoundId SoundByFile(const char* file);
