// Who a portrait shows: each speaker's colours (taken from her sprite in
// play), hair, eyes, headwear and costume. The portrait renderer draws every
// speaker from one of these records in the same style.
#pragma once

#include "canvas.h"

enum class Speaker { Tessaly, Pelliwen, Morrit, Orlenne, Haskett, Fennick, Brevalle, Sollvane, Lavirre, Trebbit, Quorrel, Unknown };
constexpr int kSpeakerCount = 12;

// The expressions a portrait has, in this order (the dialogue's expression digit).
enum class Expression { Calm = 0, Smile = 1, Fierce = 2, Beaten = 3 };
constexpr int kExpressionCount = 4;

enum class BackHair { Short, Bob, Long, Ponytail, Braid, Twin, Wild };
enum class Headwear { None, WitchHat, Beret, FoxEars, RabbitEars, Horns, FennecEars, BigRibbon, Tokin };
enum class Outfit { Haori, ArcherCloak, BardDress, FairyDress, WitchCoat, HoodedTunic, Smock, FoxDress, NightDress, RabbitDress, SpiderDress };
enum class Wings { None, Fairy, Feather, DarkFeather, SpiderLegs };

struct PortraitDesign {
    Rgba skin{255, 232, 216, 255};
    Rgba hair, eyes, cloth, trim, accent;
    BackHair back = BackHair::Long;
    double backLength = 3.0;    // how far below the eyes the back hair reaches (head units)
    double sideLocks = 1.4;     // how far below the eyes the locks framing the face reach
    double fringeLength = 1.0;  // 1 to the brows; less shows the forehead, more covers the brows
    bool partedFringe = false;  // a side parting instead of a straight fringe
    bool wildHair = false;      // sharper, untidy locks
    Headwear head = Headwear::None;
    Outfit outfit = Outfit::FairyDress;
    Wings wings = Wings::None;
    double eyeHeight = 1.0;  // 1 a round eye, less a narrower, sharper one
    double eyeTilt = 0.0;    // outer corners up (+) or down (-), head units
    double lashes = 1.0;     // weight of the upper lash line
    bool slitPupils = false;
    bool fang = false;
    double age = 0.5;  // 0 small child .. 1 grown: face length, neck, shoulders
    bool shadowOnly = false;  // the unknown speaker: a dark shape with eyes
};

PortraitDesign DesignOf(Speaker who);
const char* SpeakerName(Speaker who);

// Colour steps shared by the portraits: the cel shadow, the deeper shadow,
// the light and the line colour of a base colour.
Rgba ShadowOf(Rgba c);
Rgba DeepShadowOf(Rgba c);
Rgba LightOf(Rgba c);
Rgba LineOf(Rgba c);
