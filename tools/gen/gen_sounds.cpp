// The sound effects: synthesized from the recipes, levelled to the loudness
// of their kind, written as stereo Ogg Vorbis under audio\.
#include <cmath>
#include <cstdio>
#include <string>

#include "effect_levels.h"
#include "generator.h"
#include "loudness.h"
#include "ogg_writer.h"
#include "synth_effects.h"
#include "synth_sound_effects.h"

namespace {

constexpr float kEffectQuality = 0.4f;

// Scales the sound to its kind's loudness, or lower if its peak would pass
// the kind's limit.
void Level(MonoBuffer& mono, const EffectKindLevel& level) {
    const loudness::Levels measured = loudness::Measure(mono, 1);
    double gainDb = level.loudnessDb - measured.loudnessDb;
    if (measured.peakDb + gainDb > level.maxPeakDb) gainDb = level.maxPeakDb - measured.peakDb;
    const float gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (float& s : mono) s *= gain;
}

}  // namespace

bool GenerateSounds(const GenContext& ctx) {
    for (const SoundEffectRecipe& recipe : SoundEffectRecipes()) {
        const EffectKindLevel* level = LevelOfEffect(recipe.name);
        if (level == nullptr) {
            std::fprintf(stderr, "orrandel-gen: audio\\%s.ogg has no kind to be levelled by\n", recipe.name);
            return false;
        }
        MonoBuffer mono = recipe.make();
        Level(mono, *level);
        TrimTail(mono, 0.0005f);  // about -66 dB
        StereoBuffer stereo;
        stereo.left = mono;
        stereo.right = mono;
        const std::string ogg = EncodeOggVorbis(stereo.Interleaved(), 2, kEffectQuality);
        if (ogg.empty()) {
            std::fprintf(stderr, "orrandel-gen: cannot encode audio\\%s.ogg\n", recipe.name);
            return false;
        }
        if (!WriteOutputFile(ctx, std::string("audio\\") + recipe.name + ".ogg", ogg)) return false;
    }
    return true;
}
