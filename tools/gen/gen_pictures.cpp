// Placeholder until this part of the generator lands.
#include "generator.h"

bool GeneratePictures(const GenContext&) { return true; }
