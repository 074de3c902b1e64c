// Placeholder until this part of the generator lands.
#include "generator.h"

bool GenerateText(const GenContext&) { return true; }
