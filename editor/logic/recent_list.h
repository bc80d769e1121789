#pragma once

#include <string>
#include <vector>

// The sequence files last opened or saved, newest first, for File > Recent
// sequences.
// Enough to find the files of the current work without a long menu.
constexpr size_t kMaxRecentFiles = 8;

// Puts path first, dropping an older entry of the same path and the oldest
// beyond kMaxRecentFiles.
void add_recent_file(std::vector<std::string>& list, const std::string& path);
// Takes path out of the list (a file that has gone).
void remove_recent_file(std::vector<std::string>& list, const std::string& path);
