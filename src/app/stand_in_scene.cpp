/*
 * Draws a dimmed picture with a name plate and a moving mark over it until a button ends the
 * scene. Init obtains the picture and the font, Draw leaves out whichever has the handle -1, and
 * Finalize deletes what was obtained.
 */
#include "app/stand_in_scene.h"

#include "app/assets.h"
#include "app/config.h"
#include "app/input.h"
#include "kit/text_encoding.h"

bool Scene_StandIn::Init(uint8_t skipFrame) {
    ResetLoopFields(skipFrame);
    // Both are decoration: the scene runs without them.
    picture_ = LoadImageFile(kCautionPicture);
    font_ = CreateFontToHandle("", 24, -1, 2);
    return true;
}

bool Scene_StandIn::Finalize() {
    if (picture_ != -1) DeleteImage(picture_);
    if (font_ != -1) DeleteFont(font_);
    picture_ = font_ = -1;
    return true;
}

int Scene_StandIn::Update() {
    if (PadBits.pressed & (GameConfig.buttons[0] | GameConfig.buttons[2])) return kSceneQuit;
    return kSceneStay;
}

void Scene_StandIn::Draw() {
    if (picture_ != -1) {
        SetDrawTint(96, 96, 96);
        DrawImageStretched(0, 0, kGameScreenWidth, kGameScreenHeight, picture_, false);
        // The tint stays in force for later drawing, so it goes back to full.
        SetDrawTint(255, 255, 255);
    }
    // Below the caution picture's own frame, so that both stay readable.
    DrawRectangle(250, 562, 550, 598, MakeColor(24, 40, 96), true);
    DrawRectangle(250, 562, 550, 598, MakeColor(200, 210, 255), false);
    if (font_ != -1) {
        const char* name = "Orrandel";
        // Measured first so that the name is centred on x 400, the middle of the plate from 250 to
        // 550.
        int w = GetStringWidthWithFont(name, font_);
        DrawStringWithFont(static_cast<float>(400 - w / 2), 567, name, MakeColor(255, 255, 255), font_);
    }
    // A moving mark shows that frames advance.
    int x = 250 + (frameCount * 4) % 300;
    // Moves 4 pixels a frame and starts again at the left after 75 frames.
    DrawRectangle(x, 592, x + 12, 596, MakeColor(255, 200, 64), true);
}
