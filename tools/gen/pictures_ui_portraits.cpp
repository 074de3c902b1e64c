// Pictures built around the speakers' portraits: the bosses' spell cut-ins,
// the story title cards, the backgrounds of the result, replay and records
// scenes, the character select's busts, the character icons and the face
// picture. No words are drawn into them: the game lays its name plates and
// titles over them in the player's language.
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"
#include "portrait.h"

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

// Fades the rows from y0 down to y1 out to nothing.
void FadeBottom(Canvas& c, int y0, int y1) {
    for (int y = y0; y < c.height(); ++y) {
        const double keep = std::clamp(double(y1 - y) / (y1 - y0), 0.0, 1.0);
        for (int x = 0; x < c.width(); ++x) {
            Rgba p = c.get(x, y);
            c.set(x, y, {p.r, p.g, p.b, uint8_t(p.a * keep * keep)});
        }
    }
}

// A spell cut-in: the boss large and fierce over a faint magic circle, on
// transparency (the notice draws it twice, once huge and faint, once at half
// size and clear), in the colours of her sprite.
Canvas CutIn(Speaker who) {
    Canvas c(800, 1200);
    const PortraitDesign d = DesignOf(who);
    const Rgba light = Mix(d.cloth, ui::kWhite, 0.5);
    c.fillCircle(400, 420, 360, WithAlpha(light, 0.16));
    c.strokeCircle(400, 420, 360, 6, WithAlpha(light, 0.7));
    c.strokeCircle(400, 420, 330, 2, WithAlpha(light, 0.6));
    for (int k = 0; k < 6; ++k) {
        double a0 = k * M_PI / 3, a1 = a0 + 2 * M_PI / 3;
        c.line(400 + 330 * std::sin(a0), 420 - 330 * std::cos(a0), 400 + 330 * std::sin(a1), 420 - 330 * std::cos(a1),
               3, WithAlpha(light, 0.5));
    }
    DrawPortrait(c, d, {410, 360, 138, -1, Expression::Fierce});
    FadeBottom(c, 880, 1160);
    return c;
}

// A story title card: the speaker in a framed panel, a dark band under her
// chin for the name plate and title line the game lays there (card rows
// 202-246).
Canvas StoryCard(Speaker who) {
    Canvas c(300, 400);
    const PortraitDesign d = DesignOf(who);
    c.fillRoundRect(0, 0, 300, 400, 18, Mix(d.cloth, ui::kInk, 0.6));
    Canvas inner(300, 400);
    inner.gradientRect(0, 0, 300, 400, Mix(d.cloth, ui::kWhite, 0.55), Mix(d.cloth, ui::kInk, 0.25));
    inner.glow(150, 130, 150, {255, 255, 255, 90});
    DrawPortrait(inner, d, {150, 128, 46, -1, Expression::Calm});
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 300; ++x) {
            // Keep the figure inside the frame's rounded window.
            double qx = std::max(std::fabs(x + 0.5 - 150) - (138 - 14), 0.0);
            double qy = std::max(std::fabs(y + 0.5 - 200) - (188 - 14), 0.0);
            if (std::hypot(qx, qy) <= 14) c.set(x, y, inner.get(x, y));
        }
    c.strokeRect(6, 6, 288, 388, 2, {255, 220, 140, 255});
    for (int y = 194; y < 256; ++y) {
        const double a = std::clamp(std::min(y - 194, 255 - y) / 8.0, 0.0, 1.0);
        c.fillRect(8, y, 284, 1, WithAlpha({20, 16, 30, 255}, 0.72 * a));
    }
    c.fillRect(8, 197, 284, 1, WithAlpha({255, 220, 140, 255}, 0.7));
    c.fillRect(8, 252, 284, 1, WithAlpha({255, 220, 140, 255}, 0.7));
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
// the character at the right. The scenes draw it 100 pixels from the
// screen's left edge, so its left side fades to the black beside it, and the
// text they lay over its left half stays on darker ground.
Canvas SceneBack(Canvas scenery, Speaker who) {
    const int w = scenery.width(), h = scenery.height();
    const PortraitDesign d = DesignOf(who);
    Canvas figure(w, h);
    figure.glow(590, 250, 230, WithAlpha(Mix(d.cloth, ui::kWhite, 0.4), 0.35));
    DrawPortrait(figure, d, {590, 215, 54, -1, Expression::Calm});
    FadeBottom(figure, 400, 560);
    scenery.blit(figure, 0, 0);
    for (int x = 0; x < 180; ++x) {
        const double dark = 1.0 - x / 180.0;
        for (int y = 0; y < h; ++y) scenery.blend(x, y, {0, 0, 0, uint8_t(255 * dark * dark)});
    }
    return scenery;
}

Canvas Icon(Speaker who) {
    Canvas c(120, 120);
    const PortraitDesign d = DesignOf(who);
    c.fillCircle(60, 60, 57, Mix(d.cloth, ui::kWhite, 0.55));
    DrawPortrait(c, d, {58, 64, 25, 1, Expression::Smile});
    ClipToCircle(c, 60, 60, 56);
    c.strokeCircle(60, 60, 56, 4, {255, 220, 140, 255});
    return c;
}

// The character select's bust of a heroine, smiling towards her name at the
// left, fading out at the foot.
Canvas SelectBust(Speaker who) {
    Canvas c(360, 480);
    const PortraitDesign d = DesignOf(who);
    c.glow(180, 200, 190, WithAlpha(Mix(d.cloth, ui::kWhite, 0.5), 0.45));
    const double cy = d.head == Headwear::Beret ? 172 : 160;
    DrawPortrait(c, d, {188, cy, 64, -1, Expression::Smile});
    FadeBottom(c, 380, 476);
    return c;
}

}  // namespace

bool WritePortraitPictures(const GenContext& ctx) {
    Canvas spell(1600, 1200);
    spell.copyFrom(CutIn(Speaker::Sollvane), 0, 0);
    spell.copyFrom(CutIn(Speaker::Lavirre), 800, 0);
    RegisterCell("img\\c_spell.png", 0, 0, 800, 1200, "cut-in 2 Sollvane");
    RegisterCell("img\\c_spell.png", 800, 0, 800, 1200, "cut-in 4 Lavirre");

    Canvas story(600, 400);
    story.copyFrom(StoryCard(Speaker::Sollvane), 0, 0);
    story.copyFrom(StoryCard(Speaker::Lavirre), 300, 0);
    RegisterCell("img\\c_story.png", 0, 0, 300, 400, "speaker 0 Sollvane");
    RegisterCell("img\\c_story.png", 300, 0, 300, 400, "speaker 1 Lavirre");

    Canvas back(800, 1200);
    Canvas dusk = ui::DuskLandscape(800, 600, 4711);
    ui::FallingLeaves(dusk, 80, 31, 170);
    back.copyFrom(SceneBack(dusk, Speaker::Tessaly), 0, 0);
    back.copyFrom(SceneBack(NightForest(800, 600, 5), Speaker::Pelliwen), 0, 600);
    RegisterCell("img\\c_back.png", 0, 0, 800, 600, "back 0 (Tessaly, replays)");
    RegisterCell("img\\c_back.png", 0, 600, 800, 600, "back 1 (Pelliwen, records)");

    Canvas select(1080, 480);
    const Speaker heroines[3] = {Speaker::Tessaly, Speaker::Pelliwen, Speaker::Morrit};
    for (int k = 0; k < 3; ++k) {
        select.copyFrom(SelectBust(heroines[k]), 360 * k, 0);
        RegisterCell("img\\chara_select.png", 360 * k, 0, 360, 480, std::string("bust ") + SpeakerName(heroines[k]));
    }

    const Speaker icons[] = {Speaker::Tessaly, Speaker::Pelliwen, Speaker::Morrit,
                             Speaker::Orlenne, Speaker::Haskett,  Speaker::Fennick};
    Canvas iconSheet(360, 240);
    for (int k = 0; k < 6; ++k) {
        iconSheet.copyFrom(Icon(icons[k]), 120 * (k % 3), 120 * (k / 3));
        RegisterCell("img\\chara_icon.png", 120 * (k % 3), 120 * (k / 3), 120, 120, SpeakerName(icons[k]));
    }

    Canvas face(256, 256);
    face.gradientRect(0, 0, 256, 256, {250, 214, 170, 255}, {214, 110, 70, 255});
    DrawPortrait(face, DesignOf(Speaker::Tessaly), {122, 120, 50, 1, Expression::Smile});

    return WritePicture(ctx, "img\\c_spell.png", spell) && WritePicture(ctx, "img\\c_story.png", story) &&
           WritePicture(ctx, "img\\c_back.png", back) && WritePicture(ctx, "img\\chara_select.png", select) &&
           WritePicture(ctx, "img\\chara_icon.png", iconSheet) && WritePicture(ctx, "img\\face.png", face);
}
