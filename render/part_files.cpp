#include "render/part_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/text.h"

namespace {

constexpr size_t kFileBuffer = 1 << 16;

}  // namespace

FOLDER_LOCK::~FOLDER_LOCK() {
    if (fd_ >= 0) ::close(fd_);
}

bool FOLDER_LOCK::take(const std::string& path, REPORT& report) {
    const std::string folder = path.empty() ? "." : path;
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return true;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    int e = errno;
    ::close(fd_);
    fd_ = -1;
    report.report(path, 0,
                  e == EWOULDBLOCK ? "cannot write the briefing: another program is writing "
                                     "into this folder"
                                   : "cannot write the briefing: " + system_reason(e));
    return false;
}

bool OUTPUT_FILE::create(std::string name, REPORT& report) {
    name_ = std::move(name);
    size_ = 0;
    errno = 0;
    // An unfinished file left by a run that died is only ever written over.
    int fd = ::open((name_ + kUnfinished).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return fail(report, "cannot create file");
    file_.reset(::fdopen(fd, "wb"));
    if (!file_) {
        int e = errno;
        ::close(fd);
        ::unlink((name_ + kUnfinished).c_str());
        errno = e;
        return fail(report, "cannot create file");
    }
    // Masks come in pieces of a few hundred bytes to a few hundred
    // kilobytes; a larger buffer saves most of the system calls.
    std::setvbuf(file_.get(), nullptr, _IOFBF, kFileBuffer);
    return true;
}

bool OUTPUT_FILE::write(const void* data, size_t n, REPORT& report) {
    errno = 0;
    if (std::fwrite(data, 1, n, file_.get()) != n) return fail(report, "cannot write file");
    size_ += static_cast<long long>(n);
    return true;
}

bool OUTPUT_FILE::close(REPORT& report) {
    if (!file_) return true;
    errno = 0;
    bool flushed = std::fflush(file_.get()) == 0;
    int flush_errno = errno;
    bool closed = std::fclose(file_.release()) == 0;
    if (!flushed) errno = flush_errno;
    if (!flushed || !closed) return fail(report, "cannot write file");
    return true;
}

void OUTPUT_FILE::discard() {
    file_.reset();
    if (!name_.empty()) ::unlink((name_ + kUnfinished).c_str());
}

bool OUTPUT_FILE::fail(REPORT& report, const char* what) {
    report.report(name_, 0, std::string(what) + ": " + system_reason(errno));
    file_.reset();
    return false;
}

bool put_in_place(const std::string& name, REPORT& report) {
    errno = 0;
    if (::rename((name + OUTPUT_FILE::kUnfinished).c_str(), name.c_str()) == 0) return true;
    report.report(name, 0, "cannot write file: " + system_reason(errno));
    return false;
}
