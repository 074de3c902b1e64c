// img\portraits.png: the dialogue portraits, one 240x300 cell per speaker and
// expression: speaker k's expression e at (240 (4 (k mod 2) + e), 300 (k div 2)).
// The heroines and their companions speak from the left and face right, the
// others face left; the game draws the cell's bottom on the box's bottom.
#include <algorithm>
#include <string>

#include "pictures_ui_files.h"
#include "pictures_ui_style.h"
#include "portrait.h"

namespace {

constexpr int kCellW = 240, kCellH = 300;

bool SpeaksFromLeft(Speaker who) {
    switch (who) {
        case Speaker::Tessaly:
        case Speaker::Pelliwen:
        case Speaker::Morrit:
        case Speaker::Orlenne:
        case Speaker::Haskett:
        case Speaker::Fennick:
        case Speaker::Brevalle: return true;
        default: return false;
    }
}

// Tall hats and ears need the head lower in the cell.
PortraitPose CellPose(Speaker who, Expression e) {
    PortraitPose pose{0, 118, 44, SpeaksFromLeft(who) ? 1 : -1, e};
    const Headwear head = DesignOf(who).head;
    if (head == Headwear::WitchHat || head == Headwear::RabbitEars) pose.cy = 146, pose.scale = 40;
    if (head == Headwear::FoxEars || head == Headwear::FennecEars) pose.cy = 132, pose.scale = 42;
    pose.cx = 120 - 8 * pose.facing;
    return pose;
}

}  // namespace

bool WriteDialoguePortraits(const GenContext& ctx) {
    Canvas sheet(kCellW * 8, kCellH * 6);
    const char* expressions[kExpressionCount] = {"calm", "smile", "fierce", "beaten"};
    for (int k = 0; k < kSpeakerCount; ++k)
        for (int e = 0; e < kExpressionCount; ++e) {
            const Speaker who = Speaker(k);
            Canvas cell(kCellW, kCellH);
            DrawPortrait(cell, DesignOf(who), CellPose(who, Expression(e)));
            // The bust fades out where the box lies over it, behind the text.
            for (int y = 206; y < kCellH; ++y) {
                const double keep = std::clamp((288.0 - y) / 82.0, 0.0, 1.0);
                for (int x = 0; x < kCellW; ++x) {
                    const Rgba q = cell.get(x, y);
                    cell.set(x, y, {q.r, q.g, q.b, uint8_t(q.a * keep * keep)});
                }
            }
            const int x = kCellW * (4 * (k % 2) + e), y = kCellH * (k / 2);
            sheet.copyFrom(cell, x, y);
            ui::Cell("img\\portraits.png", x, y, kCellW, kCellH, std::string(SpeakerName(who)) + " " + expressions[e]);
        }
    return WritePicture(ctx, "img\\portraits.png", sheet);
}
