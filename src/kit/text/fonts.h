// The kit's font table (kit.h has the operations).
#pragma once

void ReleaseAllFonts();  // KitEnd, while the GL context is still alive
