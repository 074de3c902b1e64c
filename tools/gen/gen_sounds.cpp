// Placeholder until this part of the generator lands.
#include "generator.h"

bool GenerateSounds(const GenContext&) { return true; }
