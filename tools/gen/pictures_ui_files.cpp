#include "pictures_ui_files.h"

bool GenerateUiPictures(const GenContext&) { return true; }
