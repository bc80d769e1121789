#pragma once

#include <string>

#include "base/file_handle.h"
#include "base/message.h"

// Opening a file the author named for reading.  A named pipe, a device or a
// socket would block the open or the first read for good (a pipe nobody
// writes to never ends), so anything but a regular file is refused before a
// single byte is read.

// Why path cannot be read as a regular file ("is a named pipe, not a regular
// file", or the system's reason it cannot be opened); empty when it can.
MESSAGE regular_file_problem(const std::string& path);

// Opens path for reading ("rb").  Null when it is no regular file or cannot
// be opened; why then holds the reason as regular_file_problem gives it.
// The file is opened without blocking and checked through the descriptor, so
// a file swapped for a pipe between a check and the open is refused too.
FILE_HANDLE open_regular_file(const std::string& path, MESSAGE& why);
