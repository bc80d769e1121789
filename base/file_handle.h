#pragma once

#include <cstdio>
#include <memory>

// An open C file that closes itself.  Writers that must know whether the
// close succeeded call std::fclose(file.release()) themselves.
struct FILE_CLOSER {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FILE_HANDLE = std::unique_ptr<std::FILE, FILE_CLOSER>;
