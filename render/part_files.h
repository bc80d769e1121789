#pragma once

#include <cstddef>
#include <string>

#include "base/atomic_file.h"
#include "base/report.h"

// The files of a briefing folder.  A render writes every part file under a
// temporary name and puts them in place only once the whole briefing is
// written, holding the folder for itself all the while: a folder holds one
// whole briefing, the old one or the new one, never a mix (unless putting
// the files in place fails half-way).

// Keeps other renders out of a folder while it is held.  The kernel lets
// go of the folder when the process ends, however it ends.
class FOLDER_LOCK {
  public:
    FOLDER_LOCK() = default;
    ~FOLDER_LOCK();
    FOLDER_LOCK(const FOLDER_LOCK&) = delete;
    FOLDER_LOCK& operator=(const FOLDER_LOCK&) = delete;

    // Takes the folder (the current one when path is empty).  False, with a
    // report, when another program holds it.  A folder that cannot be opened
    // is not taken; writing into it reports why.
    bool take(const std::string& path, REPORT& report);

  private:
    int fd_ = -1;
};

// One output file, written beside its name and put in its place whole
// (ATOMIC_FILE); every failure is reported with the file's name and why.
class OUTPUT_FILE {
  public:
    bool create(std::string name, REPORT& report);
    bool write(const void* data, size_t n, REPORT& report);
    // Flushes to the disk and closes; a write that only fails here (disk
    // full) is caught.
    bool close(REPORT& report);
    // Puts the closed file in place of the old one.
    bool put_in_place(REPORT& report);
    // Drops what was written; the old file stays.
    void discard() { file_.discard(); }

    long long size() const { return file_.size(); }
    const std::string& name() const { return name_; }

  private:
    // what: cannot_create_file or cannot_write_file.
    bool fail(REPORT& report, MESSAGE_KIND what);

    std::string name_;
    ATOMIC_FILE file_;
};
