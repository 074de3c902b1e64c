// Program-wide pictures, sounds, models and fonts, loaded once at start-up.
// This header gathers the asset tables; each lives in its own file.
#pragma once

#include "app/assets/fonts.h"
#include "app/assets/model_table.h"
#include "app/assets/music.h"
#include "app/assets/picture_table.h"
#include "app/assets/playfield_mesh.h"
#include "app/assets/sound_effects.h"
#include "app/assets/sound_table.h"
#include "app/assets/special_images.h"
#include "kit/kit.h"

// Start-up steps, in this order: LoadImages (picture_table.h),
// MakeSpecialImages, LoadSounds (sound_table.h), LoadBaseModels,
// LoadObjectModels (model_table.h), CreateFonts (fonts.h).

// The label strip, the filtered spell-result copies (unless pictures is
// false: see StartupDrawHooks) and the playfield mesh; false only when the
// mesh buffer cannot be allocated.
bool MakeSpecialImages(bool pictures = true);
// At shutdown: frees the mesh buffer.
void ReleaseImages();

// Start-up's warm-up pass and caution fade use this picture file directly.
constexpr const char* kCautionPicture = "dat\\caution.png";
