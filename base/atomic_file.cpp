#include "base/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>

#include "base/number_text.h"
#include "base/text.h"

namespace {

// How many names beside the target to try before giving up on a temporary file.
constexpr int kTemporaryAttempts = 100;

// The kernel follows no more links than this in one path; a longer chain
// is a loop or as good as one.
constexpr int kMaxLinkHops = 40;

// Briefing masks come in pieces of a few hundred bytes to a few hundred
// kilobytes; collecting them saves most of the system calls.
constexpr size_t kWriteBuffer = 1 << 16;

const char kTemporaryEnd[] = ".tmp";

const FILE_CALLS kSystemCalls = {
    [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    ::write,
    ::fsync,
    ::close,
    ::rename,
};

const FILE_CALLS* current_calls = &kSystemCalls;

std::string folder_of(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string file_name_of(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder as a message names it: the current one by its full name.
std::string folder_for_message(const std::string& path) {
    const std::string folder = folder_of(path);
    if (folder != ".") return folder;
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    return ec ? folder : current.string();
}

// "NAME.<pid>-<n>.tmp", the temporary file of NAME made by process pid.
std::string temporary_name(const std::string& target, pid_t pid, int attempt) {
    return target + "." + std::to_string(pid) + "-" + std::to_string(attempt) + kTemporaryEnd;
}

// The process that made the file called name as a temporary file of the
// target called target_name (see temporary_name), or 0 when it is no such file.
pid_t temporary_owner(std::string_view name, const std::string& target_name) {
    const std::string prefix = target_name + ".";
    const std::string_view end = kTemporaryEnd;
    if (!name.starts_with(prefix) || !name.ends_with(end)) return 0;
    const std::string_view middle =
        name.substr(prefix.size(), name.size() - prefix.size() - end.size());
    const size_t dash = middle.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size()) return 0;
    for (size_t k = 0; k < middle.size(); ++k)
        if (k != dash && !is_digit_char(middle[k])) return 0;
    long long pid = 0;
    if (!parse_integer(middle.substr(0, dash), pid)) return 0;
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return 0;
    return static_cast<pid_t>(pid);
}

// Removes the temporary files of target whose process no longer runs: a
// replace killed half-way leaves one behind.  A process that runs, or that
// cannot be asked (another user's), keeps its files; so does anything that
// is not a regular file.
void remove_abandoned_temporaries(const std::string& target) {
    const std::string target_name = file_name_of(target);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_of(target), ec), end; !ec && it != end;
         it.increment(ec)) {
        const pid_t owner = temporary_owner(it->path().filename().string(), target_name);
        if (owner <= 0 || owner == ::getpid()) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        const std::string file = it->path().string();
        struct stat info {};
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(file.c_str());
    }
}

// Where path leads through its chain of links (path itself when it is no
// link, also when it does not exist).  False, with errno set, for a loop.
bool resolve_links(const std::string& path, std::string& resolved) {
    resolved = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(resolved.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        std::error_code ec;
        const std::string next = std::filesystem::read_symlink(resolved, ec).string();
        if (ec) {
            errno = ec.value();
            return false;
        }
        if (next.starts_with('/')) {
            resolved = next;
        } else {  // relative to the link's own folder
            const size_t slash = resolved.find_last_of('/');
            resolved = slash == std::string::npos ? next : resolved.substr(0, slash + 1) + next;
        }
    }
    errno = ELOOP;
    return false;
}

// Makes a rename in the folder last.  The new file is in place either way,
// so a failure here changes nothing the caller could act on.
void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    file_calls().fsync(fd);
    ::close(fd);
}

bool write_all(int fd, const char* p, size_t left) {
    while (left > 0) {
        const ssize_t n = file_calls().write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;  // a regular file takes nothing only when full
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

const FILE_CALLS& file_calls() {
    return *current_calls;
}

void set_file_calls(const FILE_CALLS* calls) {
    current_calls = calls ? calls : &kSystemCalls;
}

bool ATOMIC_FILE::create(const std::string& path) {
    discard();
    problem_ = {};
    size_ = 0;
    if (!resolve_links(path, target_)) return fail(errno_message(errno));
    struct stat old {};
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    // Decided by the mode, not by access(): root may write anything, and the
    // author's own protection of a file is what counts.
    if (exists && S_ISREG(old.st_mode) && (old.st_mode & 0222) == 0) {
        return fail(target_ == path ? MESSAGE(MESSAGE_KIND::file_read_only)
                                    : MESSAGE(MESSAGE_KIND::link_target_read_only, {target_}));
    }
    remove_abandoned_temporaries(target_);
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        const std::string name = temporary_name(target_, ::getpid(), attempt);
        fd_ = file_calls().open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temporary_ = name;
            break;
        }
        if (errno != EEXIST) break;
    }
    if (fd_ < 0) {
        // The target itself is writable (see above): it is the folder that
        // refuses the new file.
        if (errno == EACCES)
            return fail(MESSAGE(MESSAGE_KIND::folder_not_writable, {folder_for_message(target_)}));
        return fail(errno_message(errno));
    }
    if (exists && ::fchmod(fd_, old.st_mode & 07777) != 0) return fail(errno_message(errno));
    buffer_.reserve(kWriteBuffer);
    return true;
}

bool ATOMIC_FILE::write(const void* data, size_t n) {
    if (fd_ < 0) return false;
    const char* bytes = static_cast<const char*>(data);
    if (buffer_.size() + n > kWriteBuffer && !flush()) return fail(errno_message(errno));
    if (n >= kWriteBuffer) {
        if (!write_all(fd_, bytes, n)) return fail(errno_message(errno));
    } else {
        buffer_.insert(buffer_.end(), bytes, bytes + n);
    }
    size_ += static_cast<long long>(n);
    return true;
}

bool ATOMIC_FILE::finish() {
    if (fd_ < 0) return true;
    if (!flush() || file_calls().fsync(fd_) != 0) return fail(errno_message(errno));
    const int fd = fd_;
    fd_ = -1;  // closed even when close reports a failure
    if (file_calls().close(fd) != 0) return fail(errno_message(errno));
    buffer_ = {};
    return true;
}

bool ATOMIC_FILE::put_in_place() {
    if (!finish()) return false;
    if (temporary_.empty()) return fail(MESSAGE_KIND::nothing_written);
    if (file_calls().rename(temporary_.c_str(), target_.c_str()) != 0)
        return fail(errno_message(errno));
    temporary_.clear();
    sync_folder(folder_of(target_));
    return true;
}

void ATOMIC_FILE::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    buffer_ = {};
}

bool ATOMIC_FILE::fail(MESSAGE why) {
    problem_ = std::move(why);
    discard();
    return false;
}

bool ATOMIC_FILE::flush() {
    const bool written = write_all(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
    return written;
}

bool replace_file(const std::string& path, std::string_view bytes, MESSAGE& problem) {
    ATOMIC_FILE file;
    const bool done = file.create(path) && file.write(bytes.data(), bytes.size()) &&
                      file.finish() && file.put_in_place();
    problem = done ? MESSAGE() : file.problem();
    return done;
}
