// Portrait pictures: the bosses' spell cut-ins, the story title cards, the
// backgrounds of the result, replay and records scenes, the character icons
// and the face picture.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures_ui_figure.h"
#include "pictures_ui_files.h"
#include "pictures_ui_style.h"

namespace {

// Keeps only the pixels inside a circle (anti-aliased rim).
void ClipToCircle(Canvas& c, double cx, double cy, double r) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            double cover = std::clamp(r - std::hypot(x + 0.5 - cx, y + 0.5 - cy) + 0.5, 0.0, 1.0);
            Rgba p = c.get(x, y);
            c.set(x, y, {p.r, p.g, p.b, uint8_t(p.a * cover)});
        }
}

// A spell cut-in: the boss large over a faint magic circle, on transparency
// (the notice draws it twice, once huge and faint, once smaller and clear).
Canvas CutIn(Who who) {
    Canvas c(800, 1200);
    Rgba col = FigureColour(who);
    Rgba light = Mix(col, ui::kWhite, 0.5);
    c.fillCircle(400, 420, 360, WithAlpha(light, 0.18));
    c.strokeCircle(400, 420, 360, 6, WithAlpha(light, 0.7));
    c.strokeCircle(400, 420, 330, 2, WithAlpha(light, 0.6));
    for (int k = 0; k < 6; ++k) {
        double a0 = k * M_PI / 3, a1 = a0 + 2 * M_PI / 3;
        c.line(400 + 330 * std::sin(a0), 420 - 330 * std::cos(a0), 400 + 330 * std::sin(a1), 420 - 330 * std::cos(a1),
               3, WithAlpha(light, 0.55));
    }
    DrawFigure(c, who, 400, 330, 165);
    // Fade the bottom out so the stretched picture has no hard lower edge.
    for (int y = 900; y < 1200; ++y) {
        double f = 1 - (y - 900) / 300.0;
        for (int x = 0; x < 800; ++x) {
            Rgba p = c.get(x, y);
            c.set(x, y, {p.r, p.g, p.b, uint8_t(p.a * f)});
        }
    }
    return c;
}

// A story title card: the speaker in a framed panel.
Canvas StoryCard(Who who, const char* name) {
    Canvas c(300, 400);
    Rgba col = FigureColour(who);
    c.fillRoundRect(0, 0, 300, 400, 18, Mix(col, ui::kInk, 0.6));
    Canvas inner(300, 400);
    inner.gradientRect(0, 0, 300, 400, Mix(col, ui::kWhite, 0.55), Mix(col, ui::kInk, 0.2));
    inner.glow(150, 120, 150, {255, 255, 255, 90});
    DrawFigure(inner, who, 150, 130, 56);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 300; ++x) {
            // Keep the figure inside the frame's rounded window.
            double qx = std::max(std::fabs(x + 0.5 - 150) - (138 - 14), 0.0);
            double qy = std::max(std::fabs(y + 0.5 - 200) - (188 - 14), 0.0);
            if (std::hypot(qx, qy) <= 14) c.set(x, y, inner.get(x, y));
        }
    c.strokeRect(6, 6, 288, 388, 2, {255, 220, 140, 255});
    c.fillRect(12, 344, 276, 44, {20, 16, 30, 170});
    ui::GradientLabel(c, name, 12, 344, 276, 44, 32, ui::kWhite, ui::kGold, ui::kInk, 2);
    return c;
}

Canvas NightForest(int w, int h, uint32_t seed) {
    Canvas c(w, h);
    c.gradientRect(0, 0, w, h, {10, 16, 40, 255}, {20, 36, 40, 255});
    c.glow(w * 0.75, h * 0.2, 160, {60, 70, 110, 255});
    c.fillCircle(w * 0.75, h * 0.2, 40, {240, 236, 210, 255});
    Rng rng(seed);
    for (int layer = 0; layer < 3; ++layer) {
        Rgba tone = Mix({30, 50, 60, 255}, {8, 14, 16, 255}, layer / 2.0);
        for (int k = 0; k < 9 + 4 * layer; ++k) {
            double x = rng.range(-40, w + 40), top = rng.range(h * 0.15, h * 0.45) + layer * 40;
            double r = rng.range(60, 110) - layer * 10;
            c.fillRect(int(x - 8 - layer * 3), int(top), 16 + layer * 6, h - int(top), tone);
            c.fillEllipse(x, top, r, r * 1.3, 0, tone);
        }
    }
    for (int k = 0; k < 40; ++k)
        c.glow(rng.range(0, w), rng.range(h * 0.3, h), rng.range(6, 14), {200, 255, 150, 200});
    return c;
}

// A background of the result, replay and records scenes: the scenery with
// the character standing at the right. The scenes draw it 100 pixels from
// the screen's left edge, so its left side fades to the black beside it, and
// the text they lay over its left half stays on darker ground.
Canvas SceneBack(Canvas scenery, Who who) {
    const int w = scenery.width(), h = scenery.height();
    Canvas figure(w, h);
    figure.glow(585, 250, 230, WithAlpha(Mix(FigureColour(who), ui::kWhite, 0.4), 0.35));
    DrawFigure(figure, who, 585, 215, 50);
    // The bust melts into the ground instead of ending at the picture's edge.
    for (int y = 0; y < h; ++y) {
        const double f = std::clamp((540.0 - y) / 170.0, 0.0, 1.0);
        for (int x = 0; x < w; ++x) {
            Rgba p = figure.get(x, y);
            figure.set(x, y, {p.r, p.g, p.b, uint8_t(p.a * f)});
        }
    }
    scenery.blit(figure, 0, 0);
    for (int x = 0; x < 180; ++x) {
        const double dark = 1.0 - x / 180.0;
        for (int y = 0; y < h; ++y) scenery.blend(x, y, {0, 0, 0, uint8_t(255 * dark * dark)});
    }
    return scenery;
}

Canvas Icon(Who who) {
    Canvas c(120, 120);
    Rgba col = FigureColour(who);
    c.fillCircle(60, 60, 57, Mix(col, ui::kWhite, 0.55));
    DrawFigure(c, who, 60, 58, 32);
    ClipToCircle(c, 60, 60, 56);
    c.strokeCircle(60, 60, 56, 4, {255, 220, 140, 255});
    return c;
}

}  // namespace

bool WritePortraitPictures(const GenContext& ctx) {
    Canvas spell(1600, 1200);
    spell.copyFrom(CutIn(Who::Sollvane), 0, 0);
    spell.copyFrom(CutIn(Who::Lavirre), 800, 0);
    RegisterCell("img\\c_spell.png", 0, 0, 800, 1200, "cut-in 2 Sollvane");
    RegisterCell("img\\c_spell.png", 800, 0, 800, 1200, "cut-in 4 Lavirre");

    Canvas story(600, 400);
    story.copyFrom(StoryCard(Who::Sollvane, "Sollvane"), 0, 0);
    story.copyFrom(StoryCard(Who::Lavirre, "Lavirre"), 300, 0);
    RegisterCell("img\\c_story.png", 0, 0, 300, 400, "speaker 0");
    RegisterCell("img\\c_story.png", 300, 0, 300, 400, "speaker 1");

    Canvas back(800, 1200);
    Canvas dusk = ui::DuskLandscape(800, 600, 4711);
    ui::FallingLeaves(dusk, 80, 31, 170);
    back.copyFrom(SceneBack(dusk, Who::Tessaly), 0, 0);
    back.copyFrom(SceneBack(NightForest(800, 600, 5), Who::Pelliwen), 0, 600);
    RegisterCell("img\\c_back.png", 0, 0, 800, 600, "back 0 (Tessaly, replays)");
    RegisterCell("img\\c_back.png", 0, 600, 800, 600, "back 1 (Pelliwen, records)");

    const Who icons[] = {Who::Tessaly, Who::Pelliwen, Who::Morrit, Who::Orlenne, Who::Haskett, Who::Fennick};
    const char* iconNames[] = {"Tessaly", "Pelliwen", "Morrit", "Orlenne", "Haskett", "Fennick"};
    Canvas iconSheet(360, 240);
    for (int k = 0; k < 6; ++k) {
        iconSheet.copyFrom(Icon(icons[k]), 120 * (k % 3), 120 * (k / 3));
        RegisterCell("img\\chara_icon.png", 120 * (k % 3), 120 * (k / 3), 120, 120, iconNames[k]);
    }

    Canvas face(256, 256);
    face.gradientRect(0, 0, 256, 256, {250, 214, 170, 255}, {214, 110, 70, 255});
    DrawFigure(face, Who::Tessaly, 128, 118, 84);

    return WritePicture(ctx, "img\\c_spell.png", spell) && WritePicture(ctx, "img\\c_story.png", story) &&
           WritePicture(ctx, "img\\c_back.png", back) && WritePicture(ctx, "img\\chara_icon.png", iconSheet) &&
           WritePicture(ctx, "img\\face.png", face);
}
