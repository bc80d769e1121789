/*
 * Reads masks through one reused window. fill() returns a pointer into the window when the asked
 * range already lies inside it. Otherwise it rereads from the offset, taking the asked count or up
 * to kReadAhead bytes, whichever is more, but no more read-ahead than the file holds. mask_at()
 * first walks the header and row lengths with mask_end() to find the mask's extent, then fetches
 * the whole mask with fill(), often from the same window. A pointer from fill() lasts only until
 * the next fill().
 */
#include "preview/mask_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

bool MASK_FILE::open(const std::string& path, std::string& error) {
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(::fileno(file_.get()), &info) != 0) {
        error = std::string("cannot read: ") + std::strerror(errno);
        return false;
    }
    // Directories are caught first so their message carries the system's own wording.
    if (S_ISDIR(info.st_mode)) {
        error = std::string("cannot read: ") + std::strerror(EISDIR);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "cannot read: not a regular file";
        return false;
    }
    // The size is taken once, and a later short read against it is reported as the file having
    // shrunk.
    size_ = std::size_t(info.st_size);
    window_.clear();
    window_start_ = 0;
    return true;
}

const std::uint8_t* MASK_FILE::fill(std::size_t offset, std::size_t count, std::string& error) {
    if (offset >= window_start_ && offset - window_start_ + count <= window_.size())
        return window_.data() + (offset - window_start_);
    // For a 1,000-byte file, fill(900, 9) reads min(256 KB, 100) = 100 bytes, so the 9 are
    // followed by 91 more for the next calls.
    const std::size_t length = std::max(count, std::min(kReadAhead, size_ - offset));
    window_.resize(length);
    window_start_ = offset;
    std::size_t got = 0;
    const bool sought = ::fseeko(file_.get(), off_t(offset), SEEK_SET) == 0;
    if (sought) got = std::fread(window_.data(), 1, length, file_.get());
    bytes_read_ += got;
    if (got == length) return window_.data();
    // The window is emptied so a failed read can never satisfy a later request.
    window_.clear();
    if (!sought || std::ferror(file_.get()))
        error = std::string("cannot read: ") + std::strerror(errno);
    else
        error = "cannot read: the file ends before byte " + std::to_string(offset + length) +
                ", though it held " + std::to_string(size_) + " bytes when it was opened";
    // Clearing the stream's error and end-of-file flags keeps this failure from affecting later
    // reads.
    std::clearerr(file_.get());
    return nullptr;
}

bool MASK_FILE::mask_end(std::size_t offset, std::size_t& end, std::string& error) {
    end = size_;
    // A header that does not fit ends at the file's size, and the decoder reports it as cut short.
    if (size_ - offset < kMaskHeaderSize) return true;
    const std::uint8_t* header = fill(offset, kMaskHeaderSize, error);
    if (!header) return false;
    std::size_t pos = offset + kMaskHeaderSize;
    if (!is_mask_header(header)) {  // the decoder reads no further
        end = pos;
        return true;
    }
    for (int y = 0; y < kMaskHeight; ++y) {
        if (size_ - pos < 2) return true;
        const std::uint8_t* length = fill(pos, 2, error);
        if (!length) return false;
        // A length running past the file also makes the mask end at the file's size, matching
        // where the decoder stops.
        if (size_ - pos - 2 < read_le16(length)) return true;
        pos += 2 + read_le16(length);
    }
    end = pos;
    return true;
}

bool MASK_FILE::mask_at(std::size_t offset, MASK_BYTES& out, std::string& error) {
    out = MASK_BYTES{{}, offset};
    // An offset at or past the end gives empty data, which read_mask() reports as a header cut
    // short.
    if (offset >= size_) return true;  // the decoder finds no header there
    std::size_t end = 0;
    if (!mask_end(offset, end, error)) return false;
    const std::uint8_t* bytes = fill(offset, end - offset, error);
    if (!bytes) return false;
    out.data = std::span<const std::uint8_t>(bytes, end - offset);
    return true;
}
