#pragma once

// Builds briefing directories on disk for the tests: masks packed with the
// test encoder, index lines written with the renderer's own writer.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/briefing_index.h"
#include "mask_encoder.h"
#include "test_files.h"

namespace fs = std::filesystem;

// A fresh directory under the system's temporary directory, removed at the end.
class TEMP_DIR {
  public:
    TEMP_DIR() {
        std::string pattern = (fs::temp_directory_path() / "tamlor-preview-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary directory";
        path_ = pattern;
    }
    ~TEMP_DIR() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

inline void write_bytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// One part being built: masks appended to the .dat, lines to the .off.
struct PART_BUILDER {
    std::vector<std::uint8_t> data;
    std::string index;

    // Appends a packed mask and returns its offset.
    std::size_t add_mask(const std::vector<std::uint8_t>& pixels) {
        const std::size_t offset = data.size();
        const auto packed = test_encoder::encode_mask(pixels);
        data.insert(data.end(), packed.begin(), packed.end());
        return offset;
    }
    void add_line(int shape, std::size_t offset, std::uint32_t colour, int opacity) {
        char line[kIndexLineRoom];
        index.append(line, write_index_line(line, shape, int(offset), int(colour), opacity));
    }
    void write(const fs::path& dir, int k) const {
        write_bytes(dir / ("part" + std::to_string(k) + ".dat"), data);
        write_file(dir / ("part" + std::to_string(k) + ".off"), index);
    }
};
