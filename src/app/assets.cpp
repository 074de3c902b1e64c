// Placeholder until the asset tables land.
#include "app/assets.h"

bool LoadImages() { return true; }
bool MakeSpecialImages() { return true; }
bool LoadSounds() { return true; }
bool LoadBaseModels() { return true; }
bool LoadObjectModels() { return true; }
bool CreateFonts() { return true; }
void ReleaseImages() {}
// The lookups answer -1, the value for a file that is not loaded, so callers need that path
// although LoadImages returned true.
KitImage PictureCell(const char*, int, int, int, int) { return -1; }
KitImage Picture(const char*) { return -1; }
