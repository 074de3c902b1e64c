// A colour running round the hue circle, for blinking highlights.
#pragma once

#include "kit/kit.h"

// a >= 0; one turn every 1536 (callers pass 6 x frame count).
KitColor HueColor(int a);
