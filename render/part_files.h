#pragma once

#include <cstddef>
#include <string>

#include "base/file_handle.h"
#include "base/report.h"

// The files of a briefing folder.  A render writes every part file under a
// temporary name and puts them in place only once the whole briefing is
// written, holding the folder for itself all the while: a folder holds one
// whole briefing, the old one or the new one, never a mix.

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

// One output file, written under its name with kUnfinished appended; every
// failure is reported with the file's name and the system's reason.
class OUTPUT_FILE {
  public:
    static constexpr const char* kUnfinished = ".unfinished";

    bool create(std::string name, REPORT& report);
    bool write(const void* data, size_t n, REPORT& report);
    // Flushes and closes; a write that only fails here (disk full) is caught.
    bool close(REPORT& report);
    // Closes the file and removes it.
    void discard();

    long long size() const { return size_; }
    const std::string& name() const { return name_; }

  private:
    bool fail(REPORT& report, const char* what);

    std::string name_;
    FILE_HANDLE file_;
    long long size_ = 0;
};

// Puts the finished file written for name in its place.
bool put_in_place(const std::string& name, REPORT& report);
