// Run options chosen before KitStart (the headless runner and tests change them).
#include "kit/kit.h"

namespace {
KitOptions g_options;
}

void SetKitOptions(const KitOptions& options) { g_options = options; }
const KitOptions& GetKitOptions() { return g_options; }
