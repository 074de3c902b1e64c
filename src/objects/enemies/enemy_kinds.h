// The constants every enemy class supplies: the radius shots and bombs test,
// the points and items it leaves, and its explosion. One row per class, the
// classes of later stages included, so a new class only adds its script.
#pragma once

#include <cstdint>

enum class EnemyKind : uint8_t {
    kNone,  // generators' stand-ins and test objects: nothing at all
    kElf1,
    kElf2,
    kCrow1,
    kCrow2,
    kKedama1,
    kKedama2,
    kKedama3,
    kOoKedama1,
    kGhost1,
    kGhost2,
    kSpirit1,
    kSpirit2,
    kDragonFly1,
    kDragonFly2,
    kTengu1,
    kTengu2,
    kKasya1,
    kDummy1,
    kDummy2,
    kDummy3,
    kDummy4,
    kDummy5,
    kDummy2_2,
    kDummy2_5,
    kElf2Generator,
    kKedama2Generator,
    kFamiliar,     // a boss's familiar: no points, no items, the small explosion
    kWebFamiliar,  // the two web familiars: not even an explosion
    kCount
};

struct EnemyTraits {
    double hitRadius;     // circle for player shots and bombs
    int32_t scoreValue;   // points when shot down (negative: none)
    int32_t dropPattern;  // item drop pattern + 1; 0 drops nothing
    int32_t deathEffect;  // explosion 1..4; 0 none
};

const EnemyTraits& TraitsOf(EnemyKind kind);
