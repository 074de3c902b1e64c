// Portrait pictures: spell cut-ins, story title cards, scene backgrounds,
// character icons and the face picture.
#include "canvas.h"
#include "pictures_ui_files.h"

bool WritePortraitPictures(const GenContext& ctx) {
    Canvas spell(1600, 1200);
    Canvas story(600, 400);
    Canvas back(800, 1200, {20, 16, 30, 255});
    Canvas icons(360, 240);
    Canvas face(256, 256);
    return WritePicture(ctx, "img\\c_spell.png", spell) && WritePicture(ctx, "img\\c_story.png", story) &&
           WritePicture(ctx, "img\\c_back.png", back) && WritePicture(ctx, "img\\chara_icon.png", icons) &&
           WritePicture(ctx, "img\\face.png", face);
}
