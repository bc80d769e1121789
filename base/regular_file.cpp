#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Why a file of that mode is refused: the kind of file it is.
MESSAGE not_regular(mode_t mode) {
    if (S_ISDIR(mode)) return MESSAGE_KIND::is_folder;
    if (S_ISFIFO(mode)) return MESSAGE_KIND::is_named_pipe;
    if (S_ISSOCK(mode)) return MESSAGE_KIND::is_socket;
    if (S_ISCHR(mode)) return MESSAGE_KIND::is_character_device;
    if (S_ISBLK(mode)) return MESSAGE_KIND::is_block_device;
    return MESSAGE_KIND::is_special_file;
}

}  // namespace

MESSAGE regular_file_problem(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return errno_message(errno);
    if (!S_ISREG(info.st_mode)) return not_regular(info.st_mode);
    return {};
}

FILE_HANDLE open_regular_file(const std::string& path, MESSAGE& why) {
    why = {};
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = errno_message(errno);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        why = errno_message(errno);
        ::close(fd);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        why = not_regular(info.st_mode);
        ::close(fd);
        return nullptr;
    }
    // Regular files never block; reads go back to the ordinary kind.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE_HANDLE file(::fdopen(fd, "rb"));
    if (!file) {
        why = errno_message(errno);
        ::close(fd);
    }
    return file;
}
