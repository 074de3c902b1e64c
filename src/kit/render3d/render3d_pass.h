// What every 3D draw shares: the program, the samplers and setting up the
// GL state of a pass into the current target under the current 3D state.
// 2D runs set every state they rely on again, so a pass leaves GL as it is.
#pragma once

#include "kit/draw/gl_api.h"

#include "kit/draw/gpu_texture.h"
#include "kit/render3d/matrix3d.h"
#include "kit/render3d/model_shader.h"
#include "kit/draw/sprite_batch.h"

bool Init3DRenderer();  // at KitStart, with the 2D batch
void Shutdown3DRenderer();

// World to clip for a draw into key's target under the current camera.
Mat4 ViewProjectionFor(const BatchKey& key);

// Binds key's target, viewport and clip, the program with the current
// camera, fog and alpha test, and the blend. False when the renderer is not
// ready.
bool Begin3DPass(const BatchKey& key);
// The picture of the next draw; null draws the material colour alone. uvRect
// is the picture's offset and size inside its texture (0..1); repeat wraps
// texture coordinates outside it (model textures), otherwise they clamp.
void SetPassTexture(const GpuTexture* texture, bool repeat, bool ignoreAlpha, const float (&uvRect)[4]);
// Depth test and write for the next draw (when the 3D state has it on), and culling.
void SetPassDepth(bool useDepth);
void SetPassCulling(bool on);
void End3DPass();

// The instance attributes of a draw that is not instanced (polygons).
void SetSingleInstance();
