// One libFuzzer entry point; the build compiles it once per target, naming the body to run.
#include "fuzz/FuzzBodies.h"

#ifndef ZENTRIK_FUZZ_BODY
#error "ZENTRIK_FUZZ_BODY names the body this target runs"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZENTRIK_FUZZ_BODY(InputText(data, size));
    return 0;
}
