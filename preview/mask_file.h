#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/briefing_format.h"
#include "base/file_handle.h"
#include "preview/mask_decoder.h"

// An open part<k>.dat, read a mask at a time: only the bytes an index line
// points at are read, through a window that also holds what follows them,
// since the masks of consecutive frames usually lie near each other.  The
// file is never read whole, so its size costs nothing but the time of the
// masks that are asked for.
class MASK_FILE {
  public:
    static constexpr std::size_t kReadAhead = 256 * 1024;

    // Opens `path` and takes its size.  Returns false with the reason in
    // `error` when it cannot be opened or is not a regular file.
    bool open(const std::string& path, std::string& error);

    std::size_t size() const { return size_; }

    // The bytes of the mask that starts at `offset` (see MASK_BYTES): its
    // header and row lengths are followed within the file's size, never
    // further, so even a damaged mask costs no more than the header and 384
    // rows of 65,535 bytes (some 25 MB).  Valid until the next call.  Returns
    // false, with the reason in `error`, when the file cannot be read.
    bool mask_at(std::size_t offset, MASK_BYTES& out, std::string& error);

    // Bytes read from the file so far.
    std::size_t bytes_read() const { return bytes_read_; }

  private:
    // Makes the window hold [offset, offset + count), which lies within the
    // file; the pointer is to the byte at `offset`, null on a read error.
    const std::uint8_t* fill(std::size_t offset, std::size_t count, std::string& error);
    // Where the mask at `offset` ends, as the decoder will find it, or the
    // file's size when the mask runs past it.  Leaves the window on the mask.
    bool mask_end(std::size_t offset, std::size_t& end, std::string& error);

    FILE_HANDLE file_;
    std::size_t size_ = 0;
    std::vector<std::uint8_t> window_;
    std::size_t window_start_ = 0;  // file offset of window_[0]
    std::size_t bytes_read_ = 0;
};
