#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "animation/sequence_file.h"

namespace {

// How many names beside the target to try before giving up on a temporary file.
constexpr int kTemporaryAttempts = 100;

// An open descriptor that is closed however the function leaves.
class FD {
  public:
    explicit FD(int fd) : fd_(fd) {}
    ~FD() {
        if (fd_ >= 0) ::close(fd_);
    }
    FD(const FD&) = delete;
    FD& operator=(const FD&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the close's own failure (a delayed write error).
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// Creates a new file beside path; name receives its name.
int create_temporary(const std::string& path, std::string& name) {
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        name = path + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool write_all(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string folder_of(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes text into a new file beside path and renames it over path.  On
// failure errno tells why and no file but the target's old one remains.
bool replace_file(const std::string& path, const std::string& text) {
    std::string temporary;
    FD fd(create_temporary(path, temporary));
    if (fd.get() < 0) return false;
    struct stat old {};
    bool ok = (::stat(path.c_str(), &old) != 0 || ::fchmod(fd.get(), old.st_mode & 07777) == 0) &&
              write_all(fd.get(), text) && ::fsync(fd.get()) == 0 && fd.close() &&
              ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        int reason = errno;
        ::unlink(temporary.c_str());
        errno = reason;
        return false;
    }
    // Makes the rename itself last; the new file is in place either way.
    FD folder(::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    return true;
}

}  // namespace

std::string sequence_text(SEQUENCE_DOCUMENT& doc) {
    const int count = doc.shape_count();
    std::vector<int> renumber(count, -1);
    std::string text;
    int next = 0;
    for (int i = 0; i < count; ++i) {
        if (!doc.frames.has_keys(i)) continue;
        renumber[i] = next++;
        text += "TEMPLATE ";
        text += doc.template_name(i);
        text += "\r\n";
    }
    text += doc.frames.serialize(renumber);
    text += "\r\n";
    return text;
}

bool write_sequence(SEQUENCE_DOCUMENT& doc, const std::string& path) {
    errno = 0;
    if (replace_file(path, sequence_text(doc))) return true;
    doc.report->report(path, 0, std::string("cannot save sequence: ") + std::strerror(errno));
    return false;
}
