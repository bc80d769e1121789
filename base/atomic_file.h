#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"

// Every file the program writes is replaced whole: the bytes go to a
// temporary file beside the target, which is flushed to the disk and only
// then renamed over the target; the folder is flushed after the rename, so
// that the rename lasts too.  A crash, a full disk or a failed write leaves
// the old file or the new one, never a mix, and no temporary file behind.
//
// The rules a replace keeps:
// - A target that is a symbolic link is written where the link leads (the
//   whole chain; a dangling link makes the file it names); the link stays.
// - A target without any write permission bit is read-only: it is refused.
// - The new file gets the old one's permission bits.
// - Temporary files of the same target left by a process that no longer
//   runs (killed in the middle of a replace) are removed.

// The system calls whose failure a replace must survive, in one place so that
// a test can make any one of them fail.
struct FILE_CALLS {
    int (*open)(const char* path, int flags, mode_t mode);  // the temporary file
    ssize_t (*write)(int fd, const void* data, size_t n);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
};

// The calls every replace makes: the system's, unless a test has set others.
const FILE_CALLS& file_calls();
// Null sets the system's again.
void set_file_calls(const FILE_CALLS* calls);

// One file being replaced.  Created, written, finished and put in place; a
// file dropped before it is in place takes its temporary file with it.
// Every failure removes the temporary file at once; problem() tells why.
class ATOMIC_FILE {
  public:
    ATOMIC_FILE() = default;
    ~ATOMIC_FILE() { discard(); }
    ATOMIC_FILE(const ATOMIC_FILE&) = delete;
    ATOMIC_FILE& operator=(const ATOMIC_FILE&) = delete;

    // Begins replacing path (links followed).
    bool create(const std::string& path);
    bool write(const void* data, size_t n);
    // Flushes what is written to the disk and closes the temporary file.
    // True when nothing was created.
    bool finish();
    // Renames the finished temporary file over the target.
    bool put_in_place();
    // Drops the temporary file, if any; the target stays as it was.
    void discard();

    // The file that is replaced: the path given, or where its links lead.
    const std::string& target() const { return target_; }
    // Bytes written so far.
    long long size() const { return size_; }
    // Why the last step failed, for a message after "file: ...: ": the
    // system's reason, or a sentence naming what is read-only.
    const MESSAGE& problem() const { return problem_; }

  private:
    bool fail(MESSAGE why);
    bool flush();

    std::string target_;
    std::string temporary_;  // empty when there is none
    int fd_ = -1;
    std::vector<char> buffer_;
    long long size_ = 0;
    MESSAGE problem_;
};

// Replaces the file at path with bytes.  On failure problem holds why.
bool replace_file(const std::string& path, std::string_view bytes, MESSAGE& problem);
