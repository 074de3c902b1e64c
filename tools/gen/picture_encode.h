// Picture file encoders and the one call that writes a picture into the run
// directory in the format its extension names.
#pragma once

#include <string>

#include "generator.h"

class Canvas;

// 8-bit RGBA PNG.
std::string EncodePng(const Canvas& c);
// 24-bit BMP without alpha: the picture is composed over black, since the game
// treats black as transparent in BMP and JPEG files.
std::string EncodeBmp(const Canvas& c);
// Baseline JPEG, composed over black like BMP. Empty on failure.
std::string EncodeJpeg(const Canvas& c, int quality);

// Writes gamePath ('\'-separated, e.g. "img\chars.png") as PNG, BMP or JPEG by
// its extension (under "en\" while the pictures are English), and remembers
// it for the contact sheets.
bool WritePicture(const GenContext& ctx, const std::string& gamePath, const Canvas& c);
