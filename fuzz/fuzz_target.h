#pragma once

#include <cstddef>
#include <cstdint>

// The libFuzzer entry point every harness in this folder defines.  Built with
// clang and -fsanitize=fuzzer it is driven by libFuzzer (scripts/fuzz); built
// with the normal toolchain it is driven by replay_main.cpp, which replays the
// seed corpus and a fixed-seed batch of mutations of it under the sanitizers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
