// Metasequoia .mqo models, loaded as the kit loads a model file.
// Fuzz seeds: model_base/*.mqo model_object/*.mqo
// Fuzz options: -max_len=65536 -dict=fuzz/model_mqo.dict
#include "support/model_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LoadAndCheckModel("model_object\\fuzz.mqo", data, size);
    return 0;
}
