// DirectX .x text models, loaded as the kit loads a model file.
// Fuzz seeds: model_object/*.x
// Fuzz options: -max_len=65536 -dict=fuzz/model_x.dict
#include "support/model_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LoadAndCheckModel("model_object\\fuzz.x", data, size);
    return 0;
}
