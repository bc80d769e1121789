#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, writes that would make a file of this process larger than
// `bytes` fail (EFBIG), as on a disk that fills up half-way.
class FILE_SIZE_LIMIT {
  public:
    explicit FILE_SIZE_LIMIT(rlim_t bytes) {
        old_signal_ = std::signal(SIGXFSZ, SIG_IGN);  // the error, not the end of the process
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FILE_SIZE_LIMIT() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_signal_);
    }
    FILE_SIZE_LIMIT(const FILE_SIZE_LIMIT&) = delete;
    FILE_SIZE_LIMIT& operator=(const FILE_SIZE_LIMIT&) = delete;

  private:
    rlimit old_{};
    void (*old_signal_)(int) = SIG_DFL;
};
