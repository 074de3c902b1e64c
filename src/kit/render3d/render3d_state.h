// What the next 3D draw uses: camera, fog, alpha test and depth test. Every
// setter sends the 3D draws queued so far first, so they keep the state
// they were made under.
#pragma once

#include "kit/kit.h"
#include "kit/render3d/matrix3d.h"

struct Render3DState {
    Vec3f eye{0.0f, 0.0f, 0.0f};
    Vec3f target{0.0f, 0.0f, 1.0f};
    Vec3f up{0.0f, 1.0f, 0.0f};
    bool centreSet = false;  // until set, the view axis goes through the target's middle
    float centreX = 0.0f, centreY = 0.0f;
    float fovY = 1.0471976f;
    float nearZ = 10.0f, farZ = 10000.0f;
    bool fogOn = false;
    float fogR = 1.0f, fogG = 1.0f, fogB = 1.0f;
    float fogStart = 0.0f, fogEnd = 1.0f;
    int alphaCompare = kCompareGreater;
    int alphaReference = 0;
    bool depthTest = false;
};

const Render3DState& Current3DState();
void Reset3DState();  // at KitEnd
