// Drawing helpers the enemy pictures share, and the pictures two classes
// of the same family draw alike.
#pragma once

#include <algorithm>
#include <cstdint>

class Enemy;

// The animation frame of a picture that shows each of three frames for n
// frames of the enemy's count.
inline int FrameOf(int32_t count, int n) { return (std::max(count - 1, 0) / n) % 3; }

// A cell of an enemy picture file at top-left (left, top) of the field
// picture, transparent, mirrored on request.
void DrawCell(const char* file, int cx, int cy, int w, int h, float left, float top, bool mirrored);

// The fairy's glow and body, facing the way it flies (Elf1, Elf2).
void DrawElf(const Enemy& e);
// The ghost gliding along, facing the way it flies (Ghost1, Ghost2).
void DrawGhost(const Enemy& e);
// The crow tengu (Tengu1, Tengu2).
void DrawTengu(const Enemy& e);
// The small fuzzball's picture (Kedama1, Kedama2, Kedama3).
void DrawKedama(const Enemy& e);
// The spirit's shadow, glow and body, materialising over its first 60 frames
// (Spirit1, Spirit2).
void DrawSpirit(const Enemy& e);
// The same in two steps, so Spirit2 can lay its tinted halo between them.
void DrawSpiritShadow(const Enemy& e);
void DrawSpiritBody(const Enemy& e);
// The shadow cell the spirit shows at this count.
int SpiritShadowColumn(int32_t count);
// The picture every laser carrier and turret shares: a large fuzzball while
// it sits or drifts, tucked in while it moves fast.
void DrawTurret(const Enemy& e);
