// The picture files loaded at start-up and the cells cut from them.
#pragma once

#include "kit/kit.h"

constexpr int kPictureFileCount = 48;
// Relative paths in loading order.
extern const char* const kPictureFiles[kPictureFileCount];

// Loads every picture file in order; false at the first that cannot be
// loaded. Pictures and cells of an earlier load are deleted first.
bool LoadImages();
// Loads the pictures with words in them again, in the current language (the
// cells cut from them are cut again on their next use); false at the first
// that cannot be loaded.
bool ReloadLocalizedPictures();
// Deletes every loaded picture and cut cell.
void ReleasePictures();

// The cell (x, y, w, h) of a loaded picture file, named as the game names it
// ("img\chars.png"). Cut on first use and kept; -1 when the file is not
// loaded or the rectangle does not lie inside the picture.
KitImage PictureCell(const char* file, int x, int y, int w, int h);
// The whole of a loaded picture file; -1 when it is not loaded.
KitImage Picture(const char* file);
