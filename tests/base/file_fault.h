#pragma once

// Makes one step of every file replace fail while a FILE_FAULT lives: the
// way to test a full disk or a failing rename without depending on
// permissions, which do not stop root.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>

#include "base/atomic_file.h"

enum class FILE_STEP { create, write, sync, close, rename };

inline const char* step_name(FILE_STEP step) {
    switch (step) {
        case FILE_STEP::create:
            return "create";
        case FILE_STEP::write:
            return "write";
        case FILE_STEP::sync:
            return "sync";
        case FILE_STEP::close:
            return "close";
        case FILE_STEP::rename:
            return "rename";
    }
    return "?";
}

class FILE_FAULT {
  public:
    // Step fails with error for the files whose path contains name_part
    // (every file when it is empty).
    FILE_FAULT(FILE_STEP step, int error, std::string name_part = {}) {
        state() = {step, error, std::move(name_part), {}};
        set_file_calls(&kCalls);
    }
    ~FILE_FAULT() { set_file_calls(nullptr); }
    FILE_FAULT(const FILE_FAULT&) = delete;
    FILE_FAULT& operator=(const FILE_FAULT&) = delete;

  private:
    struct STATE {
        FILE_STEP step;
        int error;
        std::string name_part;
        std::set<int> chosen;  // descriptors of the files that fail
    };
    static STATE& state() {
        static STATE s;
        return s;
    }
    static bool chosen(const char* path) {
        return std::string(path).find(state().name_part) != std::string::npos;
    }
    static bool fails(FILE_STEP step, int fd) {
        if (state().step != step || !state().chosen.count(fd)) return false;
        errno = state().error;
        return true;
    }

    static constexpr FILE_CALLS kCalls = {
        [](const char* path, int flags, mode_t mode) -> int {
            if (chosen(path) && state().step == FILE_STEP::create) {
                errno = state().error;
                return -1;
            }
            const int fd = ::open(path, flags, mode);
            if (fd >= 0 && chosen(path)) state().chosen.insert(fd);
            return fd;
        },
        [](int fd, const void* data, size_t n) -> ssize_t {
            return fails(FILE_STEP::write, fd) ? -1 : ::write(fd, data, n);
        },
        [](int fd) -> int { return fails(FILE_STEP::sync, fd) ? -1 : ::fsync(fd); },
        [](int fd) -> int {
            const bool fail = state().step == FILE_STEP::close && state().chosen.count(fd);
            state().chosen.erase(fd);
            const int closed = ::close(fd);  // gone even when close reports a failure
            if (!fail) return closed;
            errno = state().error;
            return -1;
        },
        [](const char* from, const char* to) -> int {
            if (chosen(to) && state().step == FILE_STEP::rename) {
                errno = state().error;
                return -1;
            }
            return ::rename(from, to);
        },
    };
};
