// Drawing the ship: afterimages, supports, the absorbing circle, the ship
// itself, and the hit marker above the bullets. Field coordinates plus 10
// are positions in the field picture.
#include <cmath>

#include "app/config.h"
#include "app/assets/picture_table.h"
#include "kit/kit.h"
#include "objects/tasks/game_math.h"
#include "player/my_ship.h"
#include "stage/scene_stage.h"

namespace {

constexpr const char* kShipFile = "img\\myship.bmp";
constexpr const char* kSupportFile = "img\\mysupport.bmp";
constexpr const char* kParticleFile = "img\\particles.png";

// Column and row count whole 80-pixel cells, so column 3, row 1 starts at (240, 80).
KitImage Cell80(const char* file, int column, int row) {
    return PictureCell(file, 80 * column, 80 * row, 80, 80);
}

// Shown on odd half-periods while blinking, hidden while dying or over.
bool ShipVisible(int32_t state, int32_t count) {
    switch (state) {
        case kShipRespawning:
        case kShipProtected:
            // Follows the ship's running count, not stateTimer: counts 0 and 1 are hidden, 2 and 3
            // shown, 4 and 5 hidden.
            return (count / 2) % 2 == 1;
        case kShipDying:
        case kShipGameOver:
            return false;
        default:
            return true;
    }
}

// Squeezes the cell into a 70-pixel box whose middle lies 10 past the given point, the field
// picture's offset. The blend mode is left set for the caller to reset.
void DrawSupportPicture(int column, int sx, int sy, int anim, float bob, int alpha) {
    SetBlendMode(kBlendAlpha, alpha);
    DrawImageStretched(static_cast<float>(sx - 25), static_cast<float>(static_cast<int>(sy - 25 + bob)),
                       static_cast<float>(sx + 45), static_cast<float>(static_cast<int>(sy + 45 + bob)),
                       Cell80(kSupportFile, column, anim), true);
}

}  // namespace

void MyShip::Draw() {
    // A hidden ship also hides its supports and circle, as nothing below is drawn.
    if (!ShipVisible(state, count)) return;
    const int X = static_cast<int>(x), Y = static_cast<int>(y);

    // Tessaly's dash leaves red afterimages along her trail.
    if (character_ == 0 && state == kShipBombing) {
        SetDrawTint(255, 0, 0);
        // Samples trail entries 3, 6, 9 and 12 at strengths 150, 180, 210 and 240, so the oldest
        // image is the strongest.
        for (int k = 0; k < 4; ++k) {
            SetBlendMode(kBlendAdd, 150 + 30 * k);
            DrawImage(static_cast<float>(static_cast<int>(trailX[3 + 3 * k] - 30.0f)),
                      static_cast<float>(static_cast<int>(trailY[3 + 3 * k] - 30.0f)),
                      Cell80(kShipFile, 0, 0), true);
        }
        // Without this reset, the supports and the ship drawn next would also come out red.
        SetBlendMode(kBlendNone, 255);
        SetDrawTint(255, 255, 255);
    }

    const int anim = (count / 7) % 3;
    // Sways 6 pixels either way, with one full swing in about 63 counts.
    const float bob = SinF(static_cast<float>(count) * 0.1f) * 6.0f;
    DrawSupports(anim, bob);
    DrawCircle(X, Y);

    // The small band around zero keeps the upright pose during slow sideways drift. Each character
    // owns three columns, so character 1 moving right uses column 5.
    const int pose = vx > 2.5f ? 2 : (vx < -2.5f ? 1 : 0);
    // One count behind the supports' animation; the floor at zero keeps the row from going
    // negative at count 0.
    const int row = ((count - 1 > 0 ? count - 1 : 0) / 7) % 3;
    DrawImage(static_cast<float>(X - 29), static_cast<float>(Y - 29),
              Cell80(kShipFile, character_ * 3 + pose, row), true);
}

void MyShip::DrawSupports(int anim, float bob) {
    const int a = Ratio255(GameConfig.supportAlpha, 10);
    if (character_ != 2) {
        // Two columns per support, chosen by the side the ship is on: support B with the ship to
        // its left gives column 3.
        const int column = 2 * supportB + (x < supportX ? 1 : 0);
        DrawSupportPicture(column, static_cast<int>(supportX), static_cast<int>(supportY), anim,
                           bob, a);
    } else {
        // Both companions stay in sight; the selected one is opaque.
        const int half = static_cast<int>(a * 0.5f);
        // The companions mirror each other around the ship. When slow movement makes supportX
        // negative they change sides, and the sign tests swap their pictures to match.
        DrawSupportPicture(4 + (supportX > 0.0f ? 1 : 0), static_cast<int>(x + supportX),
                           static_cast<int>(y + supportY), anim, bob, supportB ? half : a);
        DrawSupportPicture(6 + (supportX < 0.0f ? 1 : 0), static_cast<int>(x - supportX),
                           static_cast<int>(y + supportY), anim, bob, supportB ? a : half);
    }
    SetBlendMode(kBlendNone, 255);
}

void MyShip::DrawCircle(int X, int Y) {
    const KitImage circle = PictureCell(kParticleFile, supportB ? 880 : 800, 360, 80, 80);
    // The cell is 40 pixels from centre to edge, so the picture reaches 1.2 times the absorbing
    // radius: a radius of 50 is drawn at scale 1.5, 60 pixels out.
    const double scale = SupportRadius() * 0.03;
    for (int k = 0; k < 3; ++k) {
        SetBlendMode(kBlendAdd, 60 + 25 * k);
        // The three layers turn once in 100, 200 and 300 counts, the slower ones brighter. Support
        // B spins the other way.
        double angle = (6.28318 / (100.0 * (k + 1))) * count;
        if (supportB) angle = -angle;
        DrawImageRotated(static_cast<float>(X + 10), static_cast<float>(Y + 10), scale, angle,
                         circle, true, false);
    }
    SetBlendMode(kBlendNone, 255);
}

void MyShip::DrawHitMarker() {
    if (state == kShipDying || state == kShipGameOver) return;
    // Opposite phase to ShipVisible, so marker and ship alternate while respawning. Under
    // protection the marker stays on steadily.
    if (state == kShipRespawning && (count / 2) % 2 != 0) return;
    const int X = static_cast<int>(x), Y = static_cast<int>(y);
    const KitImage marker = PictureCell(kParticleFile, 640 + 40 * supportB, 360, 40, 40);
    // The same condition that selects the field hit radius in HitRadius, so the marker shrinks
    // from 40 to 29 pixels when that radius applies.
    if (stage->fieldGauge > 0) {
        DrawImageStretched(static_cast<float>(X - 4), static_cast<float>(Y - 4),
                           static_cast<float>(X + 25), static_cast<float>(Y + 25), marker, true);
    } else {
        DrawImage(static_cast<float>(X - 9), static_cast<float>(Y - 9), marker, true);
    }
    SetBlendMode(kBlendNone, 255);
}
