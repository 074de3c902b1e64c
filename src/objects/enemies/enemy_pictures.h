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

// The small fuzzball's picture (Kedama1, Kedama2, Kedama3).
void DrawKedama(const Enemy& e);
// The spirit's shadow, glow and body, materialising over its first 60 frames
// (Spirit1, Spirit2).
void DrawSpirit(const Enemy& e);
