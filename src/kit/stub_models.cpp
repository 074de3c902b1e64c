// Temporary stand-ins until the model loader lands.
#include "kit/kit.h"

KitModel LoadModel(std::string_view) { return 0; }
int DeleteModel(KitModel) { return 0; }
int DrawModel(KitModel) { return 0; }
