// The sound effects: synthesized from the recipes, levelled, written as
// stereo Ogg Vorbis under audio\.
#include <cstdio>
#include <string>

#include "generator.h"
#include "ogg_writer.h"
#include "synth_effects.h"
#include "synth_sound_effects.h"

namespace {
constexpr float kEffectQuality = 0.4f;
}

bool GenerateSounds(const GenContext& ctx) {
    for (const SoundEffectRecipe& recipe : SoundEffectRecipes()) {
        MonoBuffer mono = recipe.make();
        // Levelled before trimming, because the trim threshold is a fixed amplitude: on an
        // unlevelled quiet sound it would cut away more of the tail.
        NormalizePeak(mono, recipe.peak);
        TrimTail(mono, 0.0005f);  // about -66 dB
        // Both channels get the same samples, so the effect plays from the centre.
        StereoBuffer stereo;
        stereo.left = mono;
        stereo.right = mono;
        const std::string ogg = EncodeOggVorbis(stereo.Interleaved(), 2, kEffectQuality);
        // An empty string is how a failed encoding shows; the effects written before it stay.
        if (ogg.empty()) {
            std::fprintf(stderr, "orrandel-gen: cannot encode audio\\%s.ogg\n", recipe.name);
            return false;
        }
        if (!WriteOutputFile(ctx, std::string("audio\\") + recipe.name + ".ogg", ogg)) return false;
    }
    return true;
}
