/*
 * Keeps the recent-files list newest first, free of duplicates and at most kMaxRecentFiles long.
 */
#include "editor/logic/recent_list.h"

#include <algorithm>

void add_recent_file(std::vector<std::string>& list, const std::string& path) {
    if (path.empty()) return;
    // Removing first moves a reopened file to the front instead of listing it twice.
    remove_recent_file(list, path);
    list.insert(list.begin(), path);
    if (list.size() > kMaxRecentFiles) list.resize(kMaxRecentFiles);
}

void remove_recent_file(std::vector<std::string>& list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
}
