// The speakers' designs. Colours follow the sprites in play: the ships for
// the three heroines (Tessaly white and red, Pelliwen violet with lavender and
// cyan, Morrit green and yellow), the support and companion sprites, and the
// bosses' sprites (Sollvane blonde in orange with fox ears and pale wings,
// Lavirre in purple with a pink-brimmed hat and dark wings, Trebbit white and
// pink, Quorrel silver in dark violet with green horns).
#include <algorithm>

#include "portrait_design.h"

namespace {

uint8_t B(double v) { return uint8_t(std::clamp(v, 0.0, 255.0) + 0.5); }
// Scales each channel, then lifts it by add, with blue lifted 1.6 times as much, so even black
// gains a faint blue cast. Alpha passes through untouched.
Rgba Mul(Rgba c, double r, double g, double b, double add = 0) {
    return {B(c.r * r + add), B(c.g * g + add), B(c.b * b + add * 1.6), c.a};
}

}  // namespace

// Green is cut hardest and blue least, so shadows lean towards violet instead of grey: opaque
// white becomes {210, 190, 224}.
Rgba ShadowOf(Rgba c) { return Mul(c, 0.80, 0.72, 0.84, 6); }
// The same violet lean taken further: white becomes {157, 137, 180}. It works from the base
// colour, so pass that and not the result of ShadowOf.
Rgba DeepShadowOf(Rgba c) { return Mul(c, 0.60, 0.52, 0.68, 4); }
// Half way to a warm white. The target borrows c's own alpha so that lightening does not change
// the opacity. Applying it twice, as the costume gems do, goes three quarters of the way.
Rgba LightOf(Rgba c) { return Mix(c, {255, 252, 238, c.a}, 0.5); }
// Lines are a dark tint of what they enclose, not black: the hair colour {222, 92, 46} gives {99,
// 38, 34}.
Rgba LineOf(Rgba c) { return Mul(c, 0.40, 0.30, 0.40, 10); }

// The order must match the Speaker enumerators, since the value itself is the index. A new speaker
// needs a name here and a larger kSpeakerCount; too few names would leave null pointers at the
// end. The strings are static, so callers do not free them.
const char* SpeakerName(Speaker who) {
    static const char* names[kSpeakerCount] = {"Tessaly", "Pelliwen", "Morrit",   "Orlenne", "Haskett", "Fennick",
                                               "Brevalle", "Sollvane", "Lavirre", "Trebbit", "Quorrel", "Unknown"};
    return names[int(who)];
}

// Starts from the defaults in PortraitDesign, and each case overrides what differs. All cases set
// the five colours, while none sets skin, so the speakers share the default tone. What trim and
// accent colour depends on the outfit, so choose them together with it. The result is a copy the
// caller may alter.
PortraitDesign DesignOf(Speaker who) {
    PortraitDesign d;
    switch (who) {
        case Speaker::Tessaly:
            d.hair = {222, 92, 46, 255};
            d.eyes = {222, 140, 44, 255};
            d.cloth = {248, 245, 240, 255};
            d.trim = {206, 44, 54, 255};
            d.accent = {242, 192, 84, 255};
            // backLength is not set here, so it stays at the default 3.0; the same goes for the
            // braid below.
            d.back = BackHair::Ponytail;
            d.sideLocks = 1.25;
            d.outfit = Outfit::Haori;
            d.eyeHeight = 0.9;
            d.eyeTilt = 0.05;
            d.age = 0.6;
            break;
        case Speaker::Pelliwen:
            d.hair = {52, 112, 94, 255};
            d.eyes = {70, 184, 120, 255};
            d.cloth = {96, 74, 162, 255};
            d.trim = {200, 184, 255, 255};
            d.accent = {120, 232, 250, 255};
            d.back = BackHair::Braid;
            d.sideLocks = 1.6;
            d.partedFringe = true;
            d.outfit = Outfit::ArcherCloak;
            d.eyeHeight = 0.86;
            d.age = 0.68;
            break;
        case Speaker::Morrit:
            d.hair = {138, 84, 52, 255};
            d.eyes = {226, 176, 64, 255};
            d.cloth = {74, 152, 94, 255};
            d.trim = {242, 220, 112, 255};
            // With this outfit the accent is the lace collar, while trim colours the bow and
            // buttons.
            d.accent = {255, 250, 222, 255};
            d.back = BackHair::Bob;
            d.backLength = 1.5;
            d.sideLocks = 1.1;
            d.head = Headwear::Beret;
            d.outfit = Outfit::BardDress;
            d.eyeHeight = 1.0;
            d.age = 0.5;
            break;
        case Speaker::Orlenne:
            d.hair = {178, 84, 54, 255};
            d.eyes = {206, 76, 62, 255};
            d.cloth = {238, 112, 72, 255};
            d.trim = {255, 246, 236, 255};
            d.accent = {214, 40, 52, 255};
            d.back = BackHair::Long;
            d.backLength = 2.3;
            d.sideLocks = 1.5;
            d.head = Headwear::BigRibbon;
            d.outfit = Outfit::FairyDress;
            d.wings = Wings::Fairy;
            d.eyeHeight = 1.08;
            // A negative tilt lowers the outer corners of the eyes.
            d.eyeTilt = -0.03;
            d.age = 0.45;
            break;
        case Speaker::Haskett:
            d.hair = {46, 66, 132, 255};
            d.eyes = {96, 176, 255, 255};
            d.cloth = {70, 120, 228, 255};
            d.trim = {210, 226, 255, 255};
            d.accent = {242, 202, 92, 255};
            d.back = BackHair::Short;
            d.sideLocks = 1.0;
            d.wildHair = true;
            d.head = Headwear::WitchHat;
            d.outfit = Outfit::WitchCoat;
            d.eyeHeight = 0.94;
            d.eyeTilt = 0.06;
            d.fang = true;
            d.age = 0.45;
            break;
        case Speaker::Fennick:
            d.hair = {62, 142, 82, 255};
            d.eyes = {244, 204, 64, 255};
            d.cloth = {92, 200, 112, 255};
            d.trim = {242, 255, 232, 255};
            d.accent = {255, 230, 92, 255};
            d.back = BackHair::Short;
            d.sideLocks = 0.9;
            d.wildHair = true;
            d.head = Headwear::FennecEars;
            d.outfit = Outfit::HoodedTunic;
            d.eyeHeight = 0.95;
            d.eyeTilt = 0.08;
            d.fang = true;
            d.age = 0.32;
            break;
        case Speaker::Brevalle:
            d.hair = {214, 174, 82, 255};
            d.eyes = {120, 214, 140, 255};
            d.cloth = {240, 210, 116, 255};
            d.trim = {255, 250, 232, 255};
            d.accent = {140, 232, 152, 255};
            d.back = BackHair::Long;
            d.backLength = 1.9;
            d.sideLocks = 1.3;
            // Above 1, so the fringe hangs slightly over the brows; the other designs keep the
            // default 1.0.
            d.fringeLength = 1.1;
            d.head = Headwear::Horns;
            d.outfit = Outfit::Smock;
            d.eyeHeight = 1.12;
            d.eyeTilt = -0.05;
            d.age = 0.28;
            break;
        case Speaker::Sollvane:
        // The unknown speaker shares this whole record, so any change to the hair, ears, wings or
        // costume here also changes the dark shape.
        case Speaker::Unknown:
            d.hair = {250, 206, 102, 255};
            d.eyes = {232, 118, 40, 255};
            d.cloth = {250, 142, 52, 255};
            d.trim = {255, 250, 232, 255};
            d.accent = {212, 58, 40, 255};
            d.back = BackHair::Long;
            d.backLength = 3.4;
            d.sideLocks = 2.0;
            d.partedFringe = true;
            d.head = Headwear::FoxEars;
            d.outfit = Outfit::FoxDress;
            d.wings = Wings::Feather;
            d.eyeHeight = 0.9;
            d.eyeTilt = 0.04;
            d.lashes = 1.25;
            d.age = 0.8;
            // The one field that tells the two apart. It sends DrawPortrait to Silhouette, which
            // replaces the colours above but keeps the shape they filled.
            d.shadowOnly = who == Speaker::Unknown;
            break;
        case Speaker::Lavirre:
            d.hair = {130, 80, 168, 255};
            d.eyes = {236, 82, 132, 255};
            d.cloth = {182, 92, 204, 255};
            d.trim = {255, 198, 238, 255};
            // Used for the feathers over the shoulders, so it is kept much darker than the cloth
            // they lie on.
            d.accent = {70, 44, 92, 255};
            d.back = BackHair::Long;
            d.backLength = 2.7;
            d.sideLocks = 1.7;
            d.head = Headwear::WitchHat;
            d.outfit = Outfit::NightDress;
            d.wings = Wings::DarkFeather;
            d.eyeHeight = 0.84;
            d.eyeTilt = 0.07;
            d.lashes = 1.3;
            d.fang = true;
            d.age = 0.72;
            break;
        case Speaker::Trebbit:
            d.hair = {240, 236, 246, 255};
            d.eyes = {224, 60, 84, 255};
            d.cloth = {255, 142, 182, 255};
            d.trim = {255, 255, 255, 255};
            d.accent = {210, 70, 120, 255};
            d.back = BackHair::Bob;
            d.backLength = 1.4;
            d.sideLocks = 1.2;
            d.head = Headwear::RabbitEars;
            d.outfit = Outfit::RabbitDress;
            d.eyeHeight = 1.1;
            d.age = 0.35;
            break;
        case Speaker::Quorrel:
            d.hair = {204, 212, 224, 255};
            d.eyes = {170, 236, 110, 255};
            d.cloth = {72, 52, 94, 255};
            // Colours the threads laced over the collar and chest, which need a light tone to show
            // on the dark cloth.
            d.trim = {170, 230, 120, 255};
            d.accent = {120, 30, 50, 255};
            d.back = BackHair::Long;
            d.backLength = 3.6;
            d.sideLocks = 2.2;
            d.head = Headwear::Horns;
            d.outfit = Outfit::SpiderDress;
            d.wings = Wings::SpiderLegs;
            d.eyeHeight = 0.82;
            d.eyeTilt = 0.1;
            // The only design with slit pupils; its eyes are also the narrowest and most steeply
            // tilted of the set.
            d.slitPupils = true;
            d.lashes = 1.2;
            d.age = 0.8;
            break;
    }
    // A value outside the enumeration matches no case and comes back with just the struct's
    // defaults.
    return d;
}
