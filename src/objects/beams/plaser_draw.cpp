// How a beam segment is drawn: a coloured band and a white core added along
// the beam over a dark underlay, each a quad centred on the segment. The
// segments overlap by several lengths, so together they read as one beam.
#include <cmath>

#include "app/assets/picture_table.h"
#include "kit/kit.h"
#include "objects/tasks/game_math.h"
#include "objects/beams/plaser.h"

namespace {

constexpr const char* kSheet = "img\\particles.png";

KitImage BodyPicture(int32_t beamType) { return PictureCell(kSheet, 60 + 30 * BeamColour(beamType), 780, 30, 60); }
KitImage CorePicture() { return PictureCell(kSheet, 0, 840, 30, 60); }
KitImage ShadowPicture() { return PictureCell(kSheet, 30, 720, 30, 60); }

// Blend strengths of the body and the underlay, plain and marked.
constexpr int kBody = 90, kBodyMarked = 32;
constexpr int kShadow = 120, kShadowMarked = 40;

}  // namespace

void PLaser::DrawQuads(int strength, float alpha) {
    const BeamFamily& f = BeamFamilyOf(beamType);
    const float X = std::trunc(x + 10.0f), Y = std::trunc(y + 10.0f);
    const float half = f.halfWidth * widthScale;
    SetBlendMode(kBlendAdd, static_cast<int>(brightness * alpha * static_cast<float>(strength)));
    DrawBeamQuad(BodyPicture(beamType), X, Y, angle, half, half, f.length, false);
    DrawBeamQuad(CorePicture(), X, Y, angle, half, half, f.length, false);
    SetBlendMode(kBlendNone, 255);
}

void PLaser::DrawUnder(int strength, float alpha) {
    const BeamFamily& f = BeamFamilyOf(beamType);
    const float X = std::trunc(x + 10.0f), Y = std::trunc(y + 10.0f);
    const float half = f.halfWidth * widthScale;
    SetBlendMode(kBlendSubtract, static_cast<int>(brightness * alpha * static_cast<float>(strength)));
    DrawBeamQuad(ShadowPicture(), X, Y, angle, half, half, f.length, false);
    SetBlendMode(kBlendNone, 255);
}

void PLaser::DrawBody(float alpha) { DrawQuads(kBody, alpha); }
void PLaser::DrawBodyMarked(float alpha) { DrawQuads(kBodyMarked, alpha); }
void PLaser::DrawShadow(float alpha) { DrawUnder(kShadow, alpha); }
void PLaser::DrawShadowMarked(float alpha) { DrawUnder(kShadowMarked, alpha); }
