/*
 * Turns a bullet graphic number into its colour flags, draw layers and hit radius by testing
 * number ranges. Numbers below kTabled are copied from a table filled on the first call; higher
 * ones are worked out on the spot by the same function, so both ways agree. A number outside the
 * ranges keeps zero layers and a zero radius.
 */
#include "objects/bullets/eshot_graphics.h"

namespace {

bool In(int g, int lo, int hi) { return g >= lo && g <= hi; }

// Lists just the first number of each colour pair. Look makes g + 1 colour B whenever g is here,
// so two neighbouring numbers must not both be listed.
bool IsColourA(int g) {
    switch (g) {
        case 1: case 101: case 107: case 113: case 119: case 201: case 207: case 213: case 221:
        case 231: case 235: case 241: case 251: case 301: case 306: case 321: case 401: case 403:
        case 405: case 411: case 421:
            return true;
        default:
            return false;
    }
}

void SetLayers(EShotGraphicInfo& info, uint8_t body, uint8_t bodyMarked, uint8_t shadow,
               uint8_t shadowMarked) {
    info.layers[0] = body;
    info.layers[1] = bodyMarked;
    info.layers[2] = shadow;
    info.layers[3] = shadowMarked;
}

// Graphic 221 gets body 6, marked body 3, shadow 5 and marked shadow 2. A 0 is still a layer
// number to LayerDrawFor, so it matches when layer 0 is drawn.
void FillLayers(EShotGraphicInfo& info, int g) {
    if (In(g, 101, 106) || In(g, 213, 217) || In(g, 401, 402)) SetLayers(info, 9, 5, 0, 0);
    else if (In(g, 107, 112) || In(g, 403, 404)) SetLayers(info, 7, 3, 0, 0);
    else if (In(g, 113, 118) || In(g, 405, 406)) SetLayers(info, 5, 2, 0, 0);
    else if (In(g, 119, 124)) SetLayers(info, 3, 1, 0, 0);
    else if (In(g, 201, 205) || In(g, 411, 412)) SetLayers(info, 8, 4, 0, 0);
    else if (In(g, 207, 211)) SetLayers(info, 4, 1, 0, 0);
    else if (In(g, 221, 224)) SetLayers(info, 6, 3, 5, 2);
    else if (In(g, 231, 234) || In(g, 421, 422)) SetLayers(info, 7, 4, 6, 3);
    else if (In(g, 235, 238)) SetLayers(info, 5, 2, 4, 1);
    else if (In(g, 241, 244)) SetLayers(info, 9, 6, 8, 5);
    else if (In(g, 251, 254)) SetLayers(info, 6, 3, 0, 0);
    else if (In(g, 301, 310)) SetLayers(info, 7, 4, 0, 0);
    else if (In(g, 321, 322)) SetLayers(info, 1, 1, 0, 0);
}

double RadiusOf(int g) {
    if (In(g, 1, 2) || In(g, 213, 217) || In(g, 241, 244)) return 1.8;
    if (In(g, 101, 106) || In(g, 401, 402)) return 1.6;
    if (In(g, 107, 112) || In(g, 221, 224) || In(g, 231, 234) || In(g, 403, 404) || In(g, 421, 422))
        return 3.2;
    if (In(g, 113, 118) || In(g, 405, 406)) return 4.8;
    if (In(g, 119, 124)) return 6.4;
    if (In(g, 201, 205) || In(g, 411, 412)) return 3.0;
    if (In(g, 207, 211)) return 5.0;
    if (In(g, 235, 238)) return 4.0;
    if (In(g, 251, 254)) return 3.5;
    if (In(g, 301, 310)) return 2.8;
    if (In(g, 321, 322)) return 18.0;
    return 0.0;
}

}  // namespace

namespace {

EShotGraphicInfo Look(int g) {
    EShotGraphicInfo info;
    // Each colour-A member is followed by its colour-B twin.
    info.colourA = IsColourA(g) ? 1 : 0;
    info.colourB = (g >= 1 && IsColourA(g - 1)) ? 1 : 0;
    info.noHit = g <= 2 ? 1 : 0;
    FillLayers(info, g);
    info.radius = RadiusOf(g);
    return info;
}

// Every graphic the game knows lies below this; the collision passes ask for
// a bullet's radius every frame, so the looks are worked out once.
constexpr int kTabled = 512;

}  // namespace

EShotGraphicInfo EShotGraphic(uint16_t graphic) {
    // Built once, on the first call, and not changed afterwards; callers receive a copy, so they
    // cannot alter the shared entry.
    static const struct Table {
        EShotGraphicInfo looks[kTabled];
        Table() {
            for (int g = 0; g < kTabled; ++g) looks[g] = Look(g);
        }
    } table;
    return graphic < kTabled ? table.looks[graphic] : Look(graphic);
}
