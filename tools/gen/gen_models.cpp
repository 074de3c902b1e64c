// Placeholder until this part of the generator lands.
#include "generator.h"

bool GenerateModels(const GenContext&) { return true; }
