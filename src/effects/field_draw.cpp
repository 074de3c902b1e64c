// Drawing the field into the field picture: camera, dome, veil, ground and
// scenery.
#include <algorithm>

#include "effects/field_background.h"
#include "kit/kit.h"
#include "objects/tasks/game_math.h"

namespace {

constexpr float kFadeDepth = 1200.0f;  // scenery fades out over this much before the draw distance

void SetFieldCamera(const FieldBackground& f) {
    SetCamera(f.camX, f.camY, 0.0f, f.camX + SinF(f.yaw) * CosF(f.pitch) * f.farZ, f.camY + SinF(f.pitch) * f.farZ,
              CosF(f.pitch) * f.farZ * CosF(f.yaw), SinF(f.roll), CosF(f.roll), 0.0f);
    SetFogColour(TruncToInt(f.fogR), TruncToInt(f.fogG), TruncToInt(f.fogB));
    SetFogRange(f.fogStart, f.fogEnd);
    SetCameraNearFar(f.nearZ, f.farZ);
    SetCameraCentre(220.0f, 280.0f);
    SetFogEnabled(f.fogOn != 0);
    SetDepthTest(true);
}

void DrawSegments(const FieldBackground& f) {
    if (!f.segments) return;
    f.segments->ForEach([](Task& t) {
        const BackBase& s = static_cast<const BackBase&>(t);
        if (s.model == -1) return;
        SetModelScale(s.model, s.scale, s.scale, s.scale);
        SetModelPosition(s.model, static_cast<float>(TruncToInt(s.x)),
                         static_cast<float>(TruncToInt(s.y)), s.z);
        DrawModel(s.model);
    });
}

void DrawObjects(const FieldBackground& f) {
    const float fadeFrom = f.farZ - kFadeDepth;
    for (const FieldObject& o : f.objects) {
        if (!o.active || o.model == -1) continue;
        const float d = ObjectDistance(f, o);
        if (d > f.farZ) continue;
        SetModelOpacity(o.model, d <= fadeFrom ? 1.0f : 1.0f - (d - fadeFrom) / kFadeDepth);
        SetModelScale(o.model, o.scale, o.scale, o.scale);
        SetModelPosition(o.model, o.x, o.y, o.z);
        SetModelRotation(o.model, o.rotX, o.rotY, o.rotZ);
        DrawModel(o.model);
    }
}

}  // namespace

void DrawField(const FieldBackground& f) {
    // The picture was filled by 2D drawing, which leaves the last frame's depth.
    ClearDepthBuffer();
    SetFieldCamera(f);
    if (f.hasBackdrop) {
        SetDepthTest(false);
        SetFogEnabled(false);
        DrawPolygons3D(f.backdrop.vertices, kDomeVertices, f.backdrop.indices, kDomeIndices, f.backdrop.picture, false);
        SetFogEnabled(f.fogOn != 0);
        SetDepthTest(true);
    }
    // The veil: the dome sinks into the fog colour as the brightness falls.
    // At full brightness it is invisible and left out.
    const int veilAlpha = TruncToInt(std::clamp(255.0f - f.brightness, 0.0f, 255.0f));
    if (veilAlpha > 0) {
        SetBlendMode(kBlendAlpha, veilAlpha);
        const KitColor veil = f.fogOn ? MakeColor(TruncToInt(f.fogR), TruncToInt(f.fogG),
                                                  TruncToInt(f.fogB))
                                      : MakeColor(0, 0, 0);
        DrawRectangle(-10, -10, 430, 550, veil, true);
    }
    SetBlendMode(kBlendNone, 255);
    SetAlphaTest(kCompareGreater, 128);
    DrawSegments(f);
    DrawObjects(f);
    ResetAlphaTest();
    SetBlendMode(kBlendNone, 255);
}
