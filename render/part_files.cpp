/*
 * Locks an output folder with an exclusive, non-blocking flock held until destruction, and wraps
 * an output file's create, write, close and put-in-place steps so each failure reports the file's
 * name and problem, then returns false.
 */
#include "render/part_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

FOLDER_LOCK::~FOLDER_LOCK() {
    if (fd_ >= 0) ::close(fd_);
}

bool FOLDER_LOCK::take(const std::string& path, REPORT& report) {
    const std::string folder = path.empty() ? "." : path;
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is left unlocked, and take still returns true.
    if (fd_ < 0) return true;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    // errno is saved first because close may change it.
    int e = errno;
    ::close(fd_);
    fd_ = -1;
    report.report(path, 0,
                  e == EWOULDBLOCK
                      ? MESSAGE(MESSAGE_KIND::folder_in_use)
                      : MESSAGE(MESSAGE_KIND::cannot_write_briefing, {errno_message(e)}));
    return false;
}

bool OUTPUT_FILE::create(std::string name, REPORT& report) {
    name_ = std::move(name);
    // create must come first: it sets name_, which every later failure names.
    return file_.create(name_) || fail(report, MESSAGE_KIND::cannot_create_file);
}

bool OUTPUT_FILE::write(const void* data, size_t n, REPORT& report) {
    return file_.write(data, n) || fail(report, MESSAGE_KIND::cannot_write_file);
}

bool OUTPUT_FILE::close(REPORT& report) {
    return file_.finish() || fail(report, MESSAGE_KIND::cannot_write_file);
}

bool OUTPUT_FILE::put_in_place(REPORT& report) {
    return file_.put_in_place() || fail(report, MESSAGE_KIND::cannot_write_file);
}

bool OUTPUT_FILE::fail(REPORT& report, MESSAGE_KIND what) {
    report.report(name_, 0, MESSAGE(what, {file_.problem()}));
    return false;
}
