// The recipes of the game's sound effects: each builds a mono buffer at
// kSampleRate from layered tones, before levelling (effect_levels.h) and
// encoding.
#pragma once

#include <vector>

#include "synth_effects.h"

struct SoundEffectRecipe {
    const char* name;       // file name under audio\, without ".ogg"
    MonoBuffer (*make)();
};

// Every effect file the game loads, each once.
const std::vector<SoundEffectRecipe>& SoundEffectRecipes();
