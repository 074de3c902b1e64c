// The sprite and backdrop picture files, one generator per file or group.
#pragma once

#include "generator.h"

class SpriteSheet;

bool GenerateParticlesPicture(const GenContext& ctx);  // img\particles.png
bool GenerateEffectsPicture(const GenContext& ctx);    // img\effects_na.png
bool GenerateSmallEffectPictures(const GenContext& ctx);  // p_spiral, p_festa, barrier, glare, sippou
bool GeneratePlayerPictures(const GenContext& ctx);    // img\myship.bmp, img\mysupport.bmp
bool GenerateEnemyPictures(const GenContext& ctx);     // the twelve enemy files
bool GenerateBossPictures(const GenContext& ctx);      // the four boss files
bool GenerateBackdropPictures(const GenContext& ctx);  // distant_field, distant_forest, model\particles.bmp

// Parts of img\particles.png.
void DrawBulletCells(SpriteSheet& sheet);  // enemy bullets and beams
void DrawPlayCells(SpriteSheet& sheet);    // shots, circles, marker, items, icons, gauge
void DrawSparkCells(SpriteSheet& sheet);   // the particle strips
