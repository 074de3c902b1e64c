// dat\caution.png: the calm notice faded in while the game loads.
#include <cmath>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

// Paints the notice back to front on one 800x600 canvas, since later shapes cover earlier ones,
// and returns the result of writing it. The title and "Now Loading..." are the same in both
// languages; the heading and body follow the picture language.
bool WriteCautionPicture(const GenContext& ctx) {
    EnglishLettering latin;
    Canvas c(800, 600);
    c.gradientRect(0, 0, 800, 600, {10, 12, 26, 255}, {4, 5, 12, 255});
    // A faint moon-like glow behind the title keeps the screen from looking empty.
    c.glow(400, 150, 260, {40, 36, 70, 255});
    c.strokeRect(40, 40, 720, 520, 1, {150, 130, 90, 255});
    c.strokeRect(46, 46, 708, 508, 1, {80, 70, 55, 255});

    ui::GradientLabel(c, "Orrandel", 100, 90, 600, 90, 72, {255, 236, 190, 255}, {210, 160, 90, 255},
                      {20, 16, 30, 255}, 3);
    c.line(250, 200, 550, 200, 1, {150, 130, 90, 255});
    DrawTextIn(c, ui::Words("ご注意", "Caution"), 100, 224, 600, 40, 28, {240, 220, 170, 255});

    // Both arrays need the same length: with unequal sizes the ?: below would yield plain
    // pointers, which a range-for cannot walk.
    const char* japanese[] = {
        "このゲームはフィクションです。",
        "実在の人物・団体・事件などとは一切関係ありません。",
        "",
        "プレイの際は部屋を明るくし、画面から離れてお楽しみください。",
        "長時間のプレイは避け、適度に休憩をとりましょう。",
        "光の点滅により、まれに体調を崩される方がいます。",
        "異常を感じたときは、すぐにプレイを中止してください。",
    };
    const char* english[] = {
        "This game is a work of fiction.",
        "Any likeness to real people, groups or events is a coincidence.",
        "",
        "Play in a well-lit room, at a good distance from the screen.",
        "Avoid playing for long stretches; take a break now and then.",
        "Flashing lights can, in rare cases, make people unwell.",
        "If you feel anything unusual, stop playing at once.",
    };
    int y = 290;
    for (const char* line : PictureLanguage() == kLanguageEnglish ? english : japanese) {
        // An empty entry draws nothing but still advances y, so the third leaves a gap: text at
        // 290 and 322, then 386. An eighth entry would start at 514, inside the loading line's
        // box.
        if (*line) DrawTextIn(c, line, 60, y, 680, 30, 20, {215, 215, 225, 255});
        y += 32;
    }
    DrawTextIn(c, "Now Loading...", 520, 510, 220, 30, 16, {140, 140, 160, 255}, Align::Right);
    return WritePicture(ctx, "dat\\caution.png", c);
}
