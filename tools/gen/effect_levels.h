// How loud each sound effect is made: every effect belongs to a kind, and
// every effect of a kind is levelled to the kind's loudness (see loudness.h)
// with its peak kept under the kind's limit. The kinds are set against the
// music (about -21 dB weighted RMS at the default music volume): shots, hits
// and graze sit a few dB under it, since they repeat all the time; enemy
// shots and small explosions about at it; menu sounds a little above; the
// big moments (bombs, spell cards, boss explosions) well above; and a miss
// is the loudest event of all. No single effect peaks above -4 dBFS, under
// the limiter's knee, so the limiter only ever bends sums. Header only: the
// generator levels by it and its tests check the files against it.
#pragma once

#include <cstring>

enum class EffectKind {
    kMenu, kPlayerShot, kShotHit, kGraze, kEnemyShot, kBombHit, kSmallExplosion, kBigExplosion,
    kBeamOrCharge, kGaugeOrItem, kSpellCard, kBomb, kMiss,
};

struct EffectKindLevel {
    EffectKind kind;
    const char* name;
    double loudnessDb;  // K-weighted RMS of the loudest 50 ms
    double maxPeakDb;
};

inline constexpr EffectKindLevel kEffectKindLevels[] = {
    {EffectKind::kMenu, "menu", -16.0, -8.0},
    {EffectKind::kPlayerShot, "player shot", -25.0, -11.0},
    {EffectKind::kShotHit, "shot hit", -26.0, -11.0},
    {EffectKind::kGraze, "graze", -24.0, -11.0},
    {EffectKind::kEnemyShot, "enemy shot", -21.0, -10.0},
    {EffectKind::kBombHit, "bomb hit", -20.0, -10.0},
    {EffectKind::kSmallExplosion, "small explosion", -19.0, -8.0},
    {EffectKind::kBigExplosion, "big explosion", -13.0, -5.0},
    {EffectKind::kBeamOrCharge, "beam or charge", -15.0, -6.0},
    {EffectKind::kGaugeOrItem, "gauge or item", -14.0, -5.0},
    {EffectKind::kSpellCard, "spell card", -13.0, -5.0},
    {EffectKind::kBomb, "bomb", -13.0, -5.0},
    {EffectKind::kMiss, "miss", -9.5, -4.0},
};

struct EffectLevel {
    const char* name;  // file name under audio\, without ".ogg"
    EffectKind kind;
};

inline constexpr EffectLevel kEffectLevels[] = {
    {"OK", EffectKind::kMenu},
    {"Cancel", EffectKind::kMenu},
    {"Decision", EffectKind::kMenu},
    {"Shot_Tessaly", EffectKind::kPlayerShot},
    {"Shot_Pelliwen", EffectKind::kPlayerShot},
    {"Shot_Morrit", EffectKind::kPlayerShot},
    {"Shot1", EffectKind::kPlayerShot},
    {"Shot2", EffectKind::kPlayerShot},
    {"ShotHit_Tessaly", EffectKind::kShotHit},
    {"ShotHit_Pelliwen", EffectKind::kShotHit},
    {"ShotHit_Morrit", EffectKind::kShotHit},
    {"ShotHit_Orlenne", EffectKind::kShotHit},
    {"ShotHit_Haskett", EffectKind::kShotHit},
    {"Graze", EffectKind::kGraze},
    {"EShot_Normal", EffectKind::kEnemyShot},
    {"EShot_Normal2", EffectKind::kEnemyShot},
    {"EShot_Normal3", EffectKind::kEnemyShot},
    {"EShot_Normal4", EffectKind::kEnemyShot},
    {"EShot_Burst", EffectKind::kEnemyShot},
    {"EShot_Burst2", EffectKind::kEnemyShot},
    {"EShot_Burst3", EffectKind::kEnemyShot},
    {"EShot_Laser", EffectKind::kEnemyShot},
    {"EShot_Move", EffectKind::kEnemyShot},
    {"EShot_Spread", EffectKind::kEnemyShot},
    {"EShot_Spread2", EffectKind::kEnemyShot},
    {"BombHit_Tessaly", EffectKind::kBombHit},
    {"BombHit_Pelliwen", EffectKind::kBombHit},
    {"BombHit_Morrit", EffectKind::kBombHit},
    {"Crash1", EffectKind::kSmallExplosion},
    {"Crash2", EffectKind::kSmallExplosion},
    {"Crash3", EffectKind::kSmallExplosion},
    {"Crash4", EffectKind::kBigExplosion},
    {"Crash5", EffectKind::kBigExplosion},
    {"Laser1", EffectKind::kBeamOrCharge},
    {"Laser2", EffectKind::kBeamOrCharge},
    {"Charge1", EffectKind::kBeamOrCharge},
    {"Charge2", EffectKind::kBeamOrCharge},
    {"Charge3", EffectKind::kBeamOrCharge},
    {"Fennick_ExCharge", EffectKind::kBeamOrCharge},
    {"Fennick_ExShot", EffectKind::kBeamOrCharge},
    {"Brevalle_ExCharge", EffectKind::kBeamOrCharge},
    {"Brevalle_ExShot", EffectKind::kBeamOrCharge},
    {"Appear_Enemy1", EffectKind::kBeamOrCharge},
    {"Fsp", EffectKind::kBeamOrCharge},
    {"Bsp", EffectKind::kBeamOrCharge},
    {"Charged", EffectKind::kGaugeOrItem},
    {"Item_Extend", EffectKind::kGaugeOrItem},
    {"Item_Bomb", EffectKind::kGaugeOrItem},
    {"Spell_Assert", EffectKind::kSpellCard},
    {"Spell_Get", EffectKind::kSpellCard},
    {"Spell_Failed", EffectKind::kSpellCard},
    {"Spell_Timeout", EffectKind::kSpellCard},
    {"Spell_Absorb", EffectKind::kSpellCard},
    {"Spell_Doteat", EffectKind::kSpellCard},
    {"Bomb_Tessaly1", EffectKind::kBomb},
    {"Bomb_Tessaly2", EffectKind::kBomb},
    {"Bomb_Pelliwen", EffectKind::kBomb},
    {"Bomb_Morrit", EffectKind::kBomb},
    {"Bomb_Orlenne", EffectKind::kBomb},
    {"Bomb_Haskett", EffectKind::kBomb},
    {"Miss", EffectKind::kMiss},
};

inline const EffectKindLevel& LevelOfKind(EffectKind kind) {
    for (const EffectKindLevel& level : kEffectKindLevels)
        if (level.kind == kind) return level;
    return kEffectKindLevels[0];
}

// Null for an effect that has no level.
inline const EffectKindLevel* LevelOfEffect(const char* name) {
    for (const EffectLevel& effect : kEffectLevels)
        if (std::strcmp(effect.name, name) == 0) return &LevelOfKind(effect.kind);
    return nullptr;
}
