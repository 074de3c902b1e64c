/*
 * Picks a backdrop by character and draws it tinted; the blend mode is left at kBlendNone.
 */
#include "records/character_back.h"

#include "app/assets/picture_table.h"
#include "kit/kit.h"

void DrawCharacterBack(int character, int tint) {
    // Any character other than 1 and 2 gets the top cell of c_back.png.
    KitImage back = character == 2   ? Picture("img\\distant_field.jpg")
                    : character == 1 ? PictureCell("img\\c_back.png", 0, 600, 800, 600)
                                     : PictureCell("img\\c_back.png", 0, 0, 800, 600);
    SetBlendMode(kBlendNone, 255);
    SetDrawTint(tint, tint, tint);
    DrawImage(100, 0, back, false);
    SetDrawTint(255, 255, 255);
}
