// The headless kit with the generated pictures, a stage with its lists and
// ship, and a field picture to draw particles and leaves into.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/play_state.h"
#include "app/scene.h"
#include "effects/particle.h"
#include "kit/kit.h"
#include "objects/tasks/task_list.h"
#include "player/my_ship.h"
#include "stage/picture_session.h"
#include "stage/scene_stage.h"

class ParticlePictureTest : public ::testing::Test {
protected:
    static constexpr float kCentreX = 210.0f, kCentreY = 270.0f;  // field coordinates

    static void SetUpTestSuite() { stagetest::PictureSession::Start(false); }
    static void TearDownTestSuite() { stagetest::PictureSession::End(); }
    void SetUp() override {
        PlayState = PlayStateRecord{};
        ASSERT_TRUE(stage_.lists.Create());
        CurrentStage = &stage_;
        ship_ = Spawn<MyShip>(stage_.lists[kListShip], stage_, kCentreX, kCentreY);
        field_ = MakeScreenImage(kFieldImageWidth, kFieldImageHeight, false);
        ASSERT_NE(field_, -1);
    }
    void TearDown() override {
        if (field_ != -1) DeleteImage(field_);
        SetDrawTarget(kBackBuffer);
        CurrentStage = nullptr;
        stage_.lists.Destroy();
    }

    TaskList& Particles() { return stage_.lists[kListParticle]; }

    // One particle of this type at the field's centre, at age count, placed
    // as it would stand on that frame (followers beside the ship).
    Particle* Place(int32_t type, int32_t count, int32_t param = 0, float vx = 0.0f) {
        CreateParticle(type, kCentreX, kCentreY, vx, 0.0f, count, param, ship_);
        Particle* p = static_cast<Particle*>(Particles().Sentinel()->prev);
        if (p == Particles().Sentinel()) return nullptr;
        if (type == 38 || type == 39 || type == 45 || type == 46) p->Update();
        return p;
    }

    void ClearField(KitColor ground) {
        SetDrawTarget(field_);
        ResetClipRect();
        SetBlendMode(kBlendNone, 255);
        DrawRectangle(0, 0, kFieldImageWidth, kFieldImageHeight, ground, true);
    }
    // The stage's eleven particle passes in order.
    void DrawAllPasses() {
        for (int layer = 0; layer <= 10; ++layer) DrawParticleLayer(Particles(), layer);
    }
    std::string FieldPixels() {
        std::string rgba;
        int w = 0, h = 0;
        EXPECT_EQ(ReadImagePixels(field_, &rgba, &w, &h), 0);
        return rgba;
    }
    // Pixels of the field picture that differ from the plain ground.
    int ChangedPixels(KitColor ground) {
        const std::string rgba = FieldPixels();
        const unsigned char r = (ground >> 16) & 255, g = (ground >> 8) & 255, b = ground & 255;
        int changed = 0;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
            const auto* p = reinterpret_cast<const unsigned char*>(rgba.data()) + i;
            if (std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) > 6) ++changed;
        }
        return changed;
    }

    Scene_Stage stage_;
    MyShip* ship_ = nullptr;
    KitImage field_ = -1;
};
