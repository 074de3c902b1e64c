#include "effects/title_pieces.h"

#include <algorithm>

#include "app/assets/picture_table.h"
#include "app/config.h"
#include "effects/particle.h"
#include "effects/particle_look.h"
#include "effects/particle_strips.h"
#include "objects/tasks/game_math.h"

namespace {

// How far a piece has turned to face us: 0 edge-on, 1 full width.
double Opening(int count, int life) { return SinD(kPiD * std::min(0.02 * std::min(count, life - count), 0.5)); }

// English chapter lines are 300x100 rows of the picture, shown by the number
// piece (1, 3 or 4) at 0.8 of their size at the head of the field.
TitlePieceRect EnglishChapter(int param, int count) {
    TitlePieceRect r;
    const int row = param == 1 ? 0 : param == 3 ? 1 : param == 4 ? 2 : -1;
    if (row < 0) return r;
    const float k = static_cast<float>(120.0 * Opening(count, 240));
    r = {true, 0, 100 * row, 300, 100, 220 - k, 100, 220 + k, 180};
    return r;
}

// English title lines are 600x60 rows (two per stage, stages 1 and 2):
// pieces 0-4 are the fifths of the first line, 5-8 the quarters of the
// second, shown at two thirds of their size across the field.
TitlePieceRect EnglishTitle(int param, int count) {
    TitlePieceRect r;
    const int stage = param / 10, i = param % 10;
    if (param < 0 || stage > 1 || i > 8) return r;
    const int line = i < 5 ? 0 : 1;
    const int slices = line == 0 ? 5 : 4, slice = line == 0 ? i : i - 5;
    const int w = 600 / slices;
    const float shown = 2.0f * float(w) / 3.0f;
    const float middle = 20.0f + shown * (float(slice) + 0.5f);
    const float k = static_cast<float>(0.5 * shown * Opening(count, 210));
    const float top = line == 0 ? 196.0f : 238.0f;
    r = {true, w * slice, 60 * (2 * stage + line), w, 60, middle - k, top, middle + k, top + 40.0f};
    return r;
}

}  // namespace

TitlePieceRect TitlePieceAt(int type, int param, int count, int fieldX, int fieldY, GameLanguage language) {
    if (type != 43 && type != 44) return {};
    if (language == kLanguageEnglish) return type == 43 ? EnglishChapter(param, count) : EnglishTitle(param, count);
    // One letter a cell of the strip, stretched about the piece's place.
    const bool big = type == 43;
    const PictureStrip& strip = big ? kStrip17 : kStrip18;
    if (param < 0 || param >= strip.cells) return {};
    const float k = static_cast<float>((big ? 40.0 : 27.0) * Opening(count, big ? 240 : 210));
    const float X = static_cast<float>(fieldX), Y = static_cast<float>(fieldY);
    const float top = big ? -30.0f : -17.0f, bottom = big ? 50.0f : 37.0f;
    const int cellX = strip.x0 + strip.w * (param % strip.perRow), cellY = strip.y0 + strip.h * (param / strip.perRow);
    return {true, cellX, cellY, strip.w, strip.h, X + 10 - k, Y + top, X + 10 + k, Y + bottom};
}

// Types 43 and 44: a stage-title piece opening like a card turning to face us.
void DrawTitlePiece(const Particle& p) {
    SetBlendMode(kBlendNone, 255);
    const TitlePieceRect r = TitlePieceAt(p.type, p.param, p.count, FieldX(p), FieldY(p), GameLanguage(GameConfig.language));
    if (!r.shown) return;
    const KitImage cell = PictureCell((p.type == 43 ? kStrip17 : kStrip18).file, r.cellX, r.cellY, r.cellW, r.cellH);
    if (cell != -1) DrawImageStretched(r.x1, r.y1, r.x2, r.y2, cell, true);
}
