// The interface pictures: caution screen, menus and labels, title, information
// panel, result and cut-in pictures.
#pragma once

#include "generator.h"

bool GenerateUiPictures(const GenContext& ctx);
