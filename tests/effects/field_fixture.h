// A field background set up from a script and object map given in the test,
// without the kit: the model tables hold stand-in handles, so rows, scenery
// and the camera script run as in play while nothing is drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/assets/model_table.h"
#include "effects/field_background.h"
#include "kit/kit.h"

namespace fieldtest {

inline CameraCommand Cmd(int32_t code, float value, int32_t absolute = 1, int32_t frames = 0) {
    return {code, value, absolute, frames};
}
inline CameraCommand Base(int id) { return {kCameraBase, 0.0f, 0, id}; }
inline CameraCommand Hold() { return {kCameraHold, 0.0f, 0, 1}; }
inline CameraCommand Stop() { return {kCameraStop, 0.0f, 0, 1}; }

inline ObjectMapRecord Place(int base, int model, float x, float z, float spread = 0.0f, float scale = 1.0f) {
    return {static_cast<uint16_t>(base), model, x, 0.0f, z, scale, spread};
}

// Base 2 (750-unit rows, no dome) is the one a test can set up without pictures.
constexpr float kRow = 750.0f;

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < kBaseModelCount; ++i) {
            savedBases_[i] = BaseModels[i].model;
            BaseModels[i].model = 100 + i;
        }
        for (int i = 0; i < kObjectModelCount; ++i) {
            savedObjects_[i] = ObjectModels[i].model;
            ObjectModels[i].model = 200 + i;
        }
        SeedRandom(7);
    }
    void TearDown() override {
        ReleaseField(field);
        for (int i = 0; i < kBaseModelCount; ++i) BaseModels[i].model = savedBases_[i];
        for (int i = 0; i < kObjectModelCount; ++i) ObjectModels[i].model = savedObjects_[i];
    }

    // Base 2 at the given speed, then the timed commands.
    bool Setup(float speed, std::vector<CameraCommand> timed = {}, std::vector<ObjectMapRecord> map = {}) {
        std::vector<CameraCommand> script = {Base(2), Cmd(kCameraSpeed, speed), Stop()};
        script.insert(script.end(), timed.begin(), timed.end());
        return SetupFieldFromData(field, std::move(script), std::move(map));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) StepField(field, hold);
    }
    std::vector<float> SegmentDepths() {
        std::vector<float> z;
        if (field.segments)
            field.segments->ForEach([&](Task& t) { z.push_back(static_cast<BackBase&>(t).z); });
        std::sort(z.begin(), z.end());
        return z;
    }
    int CountObjects(int objectModel) {
        int n = 0;
        for (const FieldObject& o : field.objects) n += o.active && o.model == 200 + objectModel - 1;
        return n;
    }

    FieldBackground field;
    uint8_t hold = 0;

private:
    KitModel savedBases_[kBaseModelCount];
    KitModel savedObjects_[kObjectModelCount];
};

}  // namespace fieldtest
