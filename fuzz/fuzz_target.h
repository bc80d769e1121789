#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// The libFuzzer entry point every harness in this folder defines.  Built with
// clang and -fsanitize=fuzzer it is driven by libFuzzer (scripts/fuzz); built
// with the normal toolchain it is driven by replay_main.cpp, which replays the
// seed corpus and a fixed-seed batch of mutations of it under the sanitizers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Writes bytes to a file of this process under /tmp named after `name`, for
// targets whose code under test reads files; returns its path, or "" when it
// cannot be written.  The caller removes it.
inline std::string write_scratch_file(const char* name, std::string_view bytes) {
    std::string path = "/tmp/tamlor-fuzz-" + std::to_string(getpid()) + "-" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return {};
    const bool written =
        bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written ? path : std::string();
}
