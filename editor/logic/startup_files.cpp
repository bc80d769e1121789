/*
 * Picks the folder the editor's start-up files come from. It tries, in order, the current folder,
 * the folder of the named sequence and the data folder, and asks a supplied test whether each
 * holds a template set. The second overload supplies a test that looks on disk, so the first can
 * be driven by any test.
 */
#include "editor/logic/startup_files.h"

#include <system_error>

STARTUP_FILES choose_startup_files(const std::filesystem::path& current_folder,
                                   const std::filesystem::path& sequence_file,
                                   const std::filesystem::path& data_folder,
                                   const HAS_TEMPLATE_SET& has_template_set) {
    if (has_template_set(current_folder))
        return {current_folder, STARTUP_FILES_SOURCE::current_folder};
    if (!sequence_file.empty()) {
        // "demo.kfs" and "../here/demo.kfs" lie in the current folder,
        // already looked at.
        const std::filesystem::path sequence_folder =
            (current_folder / sequence_file).lexically_normal().parent_path();
        if (sequence_folder != current_folder.lexically_normal() &&
            has_template_set(sequence_folder))
            return {sequence_folder, STARTUP_FILES_SOURCE::sequence_folder};
    }
    if (!data_folder.empty() && has_template_set(data_folder))
        return {data_folder, STARTUP_FILES_SOURCE::installed};
    // With no set anywhere the current folder is still returned, so that the missing file is
    // reported there.
    return {current_folder, STARTUP_FILES_SOURCE::none_found};
}

STARTUP_FILES choose_startup_files(const std::filesystem::path& current_folder,
                                   const std::filesystem::path& sequence_file,
                                   const std::filesystem::path& data_folder) {
    return choose_startup_files(
        current_folder, sequence_file, data_folder, [](const std::filesystem::path& folder) {
            std::error_code ec;  // an unreadable folder has none
            // A directory named template.set does not count; with the error_code overload a
            // failure reads as false instead of throwing.
            return std::filesystem::is_regular_file(folder / "template.set", ec);
        });
}
