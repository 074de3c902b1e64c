// Placeholder until this part of the generator lands.
#include "generator.h"

bool GenerateMusic(const GenContext&) { return true; }
