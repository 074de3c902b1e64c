// Placeholder until this part of the generator lands.
#include "generator.h"

bool GeneratePacks(const GenContext&) { return true; }
