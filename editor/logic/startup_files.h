#pragma once

#include <filesystem>
#include <functional>

// Where the editor reads template.set and strlng.ini from.  Run from a
// working folder, the author's own set wins; opened on a sequence, the set
// beside it; installed, the sample set that came with the program.

// Why the folder was chosen, for the status bar to say.
enum class STARTUP_FILES_SOURCE {
    current_folder,   // the folder the editor started in has a template.set
    sequence_folder,  // the folder of the sequence named on the command line has one
    installed,        // neither has one: the installed sample set
    none_found,       // no folder has one: the current folder, whose absence is reported
};

struct STARTUP_FILES {
    std::filesystem::path folder;
    STARTUP_FILES_SOURCE source = STARTUP_FILES_SOURCE::none_found;
};

// Whether a folder holds a template.set.
using HAS_TEMPLATE_SET = std::function<bool(const std::filesystem::path& folder)>;

// Chooses the folder: current_folder when it has a template.set; otherwise the
// folder of sequence_file (empty when no sequence was named; a relative name
// is taken from current_folder) when that has one; otherwise data_folder when
// that has one; otherwise current_folder.
STARTUP_FILES choose_startup_files(const std::filesystem::path& current_folder,
                                   const std::filesystem::path& sequence_file,
                                   const std::filesystem::path& data_folder,
                                   const HAS_TEMPLATE_SET& has_template_set);

// The same, looking for a regular file named template.set on the disk.
STARTUP_FILES choose_startup_files(const std::filesystem::path& current_folder,
                                   const std::filesystem::path& sequence_file,
                                   const std::filesystem::path& data_folder);
