// Beams and rings drawn into the field picture from the generated pictures:
// a beam is a coloured band with a paler core that starts as a thin line and
// fades over its shutdown, the absorbable colour drawn fainter; a ring is a
// band of its colour around a darker middle that grows in with its growth.
// ORRANDEL_SHOTS=folder keeps the pictures there to look at.
#include <cstdlib>
#include <string>

#include "app/config.h"
#include "effects/barrier.h"
#include "objects/bullets/eshot_layers.h"
#include "objects/beams/plaser.h"
#include "objects/beams/plaser_generator.h"
#include "particle_picture_fixture.h"

namespace {

constexpr KitColor kGround = 0x303030;

struct Lit {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

class BeamRingPictureTest : public ParticlePictureTest {
protected:
    void SetUp() override {
        ParticlePictureTest::SetUp();
        GameConfig = GameConfigRecord{};
    }

    // A beam across the field from the left edge at y = kCentreY, pointing
    // right, after `frames` frames of the stage's generator and beam passes.
    PLaserGenerator* Beam(int32_t type, uint16_t warmUp, int frames, int32_t duration = 1000) {
        PLaserGenerator* g = CreateBeamGenerator(20.0f, kCentreY, 1.570795f, duration, warmUp, 3.0f,
                                                 kBeamStreamFree, type, kBeamFixed, 0.0f);
        EXPECT_NE(g, nullptr);
        for (int i = 0; i < frames; ++i) {
            StepGenerators(stage_.lists[kListBeamGenerator]);
            UpdateAll(stage_.lists[kListBeam]);
        }
        return g;
    }
    void DrawBeams() {
        ClearField(kGround);
        DrawAttackLayers(0, 10);
    }
    void DrawRings() {
        ClearField(kGround);
        DrawBarriers(stage_.lists[kListBarrier]);
    }
    // The pixel at field coordinates (x, y) (the picture has a 10-pixel margin).
    Lit At(const std::string& rgba, float x, float y) {
        const int px = static_cast<int>(x) + 10, py = static_cast<int>(y) + 10;
        const auto* p = reinterpret_cast<const unsigned char*>(rgba.data()) + (py * kFieldImageWidth + px) * 4;
        return {p[0], p[1], p[2]};
    }
    // Pixels lit above the ground in the column through field x.
    int LitInColumn(const std::string& rgba, float x) {
        int lit = 0;
        for (int y = 0; y < 540; ++y) lit += At(rgba, x, static_cast<float>(y)).Sum() > 3 * 0x30 + 30 ? 1 : 0;
        return lit;
    }
    void Keep(const std::string& name) {
        if (const char* dir = std::getenv("ORRANDEL_SHOTS")) SaveImagePng(field_, std::string(dir) + "/" + name);
    }
};

TEST_F(BeamRingPictureTest, ABeamIsAColouredBandWithAPaleCoreWiderThanItsWarningLine) {
    Beam(1, 0, 2);  // colour B, not the support's: drawn full
    DrawBeams();
    Keep("beam_full.png");
    const std::string full = FieldPixels();
    const Lit axis = At(full, 200.0f, kCentreY), edge = At(full, 200.0f, kCentreY + 9.0f);
    EXPECT_GT(axis.Sum(), 600) << "a hot core";
    EXPECT_GT(edge.b, edge.r + 60) << "blue towards its edges";
    EXPECT_EQ(At(full, 200.0f, kCentreY + 30.0f).Sum(), 3 * 0x30) << "nothing beyond the band";
    const int fullWidth = LitInColumn(full, 200.0f);

    stage_.lists[kListBeam].DestroyAll();
    stage_.lists[kListBeamGenerator].DestroyAll();
    Beam(1, 80, 2);
    DrawBeams();
    Keep("beam_warning.png");
    const std::string warning = FieldPixels();
    const int lineWidth = LitInColumn(warning, 200.0f);
    EXPECT_GE(lineWidth, 1) << "the warning line shows";
    EXPECT_LE(lineWidth, 4);
    EXPECT_GE(fullWidth, 4 * lineWidth);
}

TEST_F(BeamRingPictureTest, TheSupportsOwnColourIsDrawnFainterAndTheShutdownFades) {
    // Colour A with support A selected: marked, at the player's transparency.
    Beam(0, 0, 2);
    stage_.colourAActive = 1;
    DrawBeams();
    const int marked = At(FieldPixels(), 200.0f, kCentreY).Sum();
    stage_.colourAActive = 0;
    stage_.colourBActive = 1;
    DrawBeams();
    const int plain = At(FieldPixels(), 200.0f, kCentreY).Sum();
    EXPECT_LT(marked + 100, plain);

    stage_.lists[kListBeam].DestroyAll();
    stage_.lists[kListBeamGenerator].DestroyAll();
    PLaserGenerator* g = Beam(1, 0, 2, 1);  // shutting down from its second step
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < 22; ++i) {
        StepGenerators(stage_.lists[kListBeamGenerator]);
        UpdateAll(stage_.lists[kListBeam]);
    }
    ASSERT_EQ(g->shutdownCounter, 23);
    DrawBeams();
    Keep("beam_shutdown.png");
    const std::string fading = FieldPixels();
    EXPECT_LT(At(fading, 200.0f, kCentreY).Sum() + 150, plain);
    EXPECT_LE(LitInColumn(fading, 200.0f), 5);
}

TEST_F(BeamRingPictureTest, ARingIsABandOfItsColourThatGrowsIn) {
    Barrier* purple = CreateBarrier(nullptr, kRingPurple, 100.0f);
    Barrier* red = CreateBarrier(nullptr, kRingRed, 60.0f);
    ASSERT_NE(purple, nullptr);
    ASSERT_NE(red, nullptr);
    PlaceBarrier(*purple, 100.0f, 120.0f, kCentreY);
    PlaceBarrier(*red, 60.0f, 320.0f, kCentreY);
    DrawRings();
    const int faint = At(FieldPixels(), 120.0f + 80.0f, kCentreY).Sum();
    for (int f = 0; f < 60; ++f) {
        PlaceBarrier(*purple, 100.0f, 120.0f, kCentreY);
        PlaceBarrier(*red, 60.0f, 320.0f, kCentreY);
        StepBarriers(stage_.lists[kListBarrier]);
    }
    ASSERT_EQ(purple->growth, 59);
    DrawRings();
    Keep("rings.png");
    const std::string px = FieldPixels();
    // The band lies between 0.72 and 0.88 of the radius as the rings swell.
    const Lit band = At(px, 120.0f + 80.0f, kCentreY), middle = At(px, 120.0f, kCentreY);
    EXPECT_GT(band.r, band.g + 80);
    EXPECT_GT(band.b, band.g + 80);
    EXPECT_GT(band.Sum(), faint + 150) << "grown in";
    EXPECT_LT(middle.Sum(), band.Sum() - 150);
    EXPECT_EQ(At(px, 120.0f, kCentreY - 101.0f).Sum(), 3 * 0x30) << "nothing beyond the radius";
    const Lit redBand = At(px, 320.0f, kCentreY + 48.0f);
    EXPECT_GT(redBand.r, redBand.g + 80);
    EXPECT_GT(redBand.r, redBand.b + 80);
}

}  // namespace
