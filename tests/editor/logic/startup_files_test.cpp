// Where the editor's template.set and strlng.ini come from: the current
// folder, the folder of the sequence it was opened on, or the installed set.
#include "editor/logic/startup_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each case lists the folders the fake probe reports as holding a template.set, the sequence and
// data folder passed in, and the folder and source choose_startup_files must return.
struct CASE {
    const char* what;
    std::set<std::string> with_set;  // the folders that hold a template.set
    const char* sequence;            // as named on the command line; "" for none
    const char* data_folder;
    // When nothing is found the cases expect the current folder "/work" itself, with source
    // none_found.
    const char* folder;  // the expected choice
    STARTUP_FILES_SOURCE source;
};

// The cases fix the order tried: the current folder, then the sequence's folder resolved against
// "/work" (so "../m3/m3.kfs" gives "/m3"), then the data folder.
TEST(StartupFiles, ChoosesTheFirstFolderWithATemplateSet) {
    using enum STARTUP_FILES_SOURCE;
    const CASE cases[] = {
        {"own set",
         {"/work", "/work/m3", "/usr/share/tamlor"},
         "m3/m3.kfs",
         "/usr/share/tamlor",
         "/work",
         current_folder},
        {"relative sequence",
         {"/work/m3", "/usr/share/tamlor"},
         "m3/m3.kfs",
         "/usr/share/tamlor",
         "/work/m3",
         sequence_folder},
        {"absolute sequence",
         {"/data/m3", "/usr/share/tamlor"},
         "/data/m3/m3.kfs",
         "/usr/share/tamlor",
         "/data/m3",
         sequence_folder},
        {"sequence up a folder", {"/m3"}, "../m3/m3.kfs", "", "/m3", sequence_folder},
        {"no sequence",
         {"/usr/share/tamlor"},
         "",
         "/usr/share/tamlor",
         "/usr/share/tamlor",
         installed},
        {"sequence without a set",
         {"/usr/share/tamlor"},
         "m3/m3.kfs",
         "/usr/share/tamlor",
         "/usr/share/tamlor",
         installed},
        {"nothing installed", {}, "m3/m3.kfs", "/usr/share/tamlor", "/work", none_found},
        {"no data folder", {"/work/m3"}, "", "", "/work", none_found},
    };
    for (const CASE& c : cases) {
        std::set<fs::path> probed;
        // The probe records every folder it is asked about, so the check below can catch an empty
        // path, such as the "" data folder of the last case, being probed.
        const auto has_set = [&](const fs::path& folder) {
            probed.insert(folder);
            return c.with_set.count(folder.string()) > 0;
        };
        const STARTUP_FILES chosen =
            choose_startup_files("/work", c.sequence, c.data_folder, has_set);
        EXPECT_EQ(chosen.folder, fs::path(c.folder)) << c.what;
        EXPECT_EQ(chosen.source, c.source) << c.what;
        EXPECT_EQ(probed.count(""), 0u) << c.what << ": probed an empty folder";
    }
}

// Each name below resolves to "/work" itself ("../work/demo.kfs" from "/work" included), so the
// current folder and the sequence's folder are the same and only one probe may happen; the empty
// data folder adds none.
TEST(StartupFiles, ASequenceInTheCurrentFolderIsNotLookedAtTwice) {
    int probes = 0;
    const auto has_set = [&](const fs::path&) {
        ++probes;
        return false;
    };
    for (const char* sequence : {"demo.kfs", "./demo.kfs", "../work/demo.kfs", "/work/demo.kfs"}) {
        probes = 0;
        const STARTUP_FILES chosen = choose_startup_files("/work", sequence, "", has_set);
        EXPECT_EQ(chosen.source, STARTUP_FILES_SOURCE::none_found) << sequence;
        EXPECT_EQ(probes, 1) << sequence;
    }
}

// On the disk only a regular file counts: a folder named template.set is no set.
TEST(StartupFiles, LooksForARegularFileOnTheDisk) {
    const fs::path root = fs::path(testing::TempDir()) / "startup_files_test";
    // Leftovers from an earlier run are cleared first so they cannot change which folder is
    // chosen.
    fs::remove_all(root);
    // "here" gets a directory named template.set, which must not count as a set.
    fs::create_directories(root / "here" / "template.set");
    fs::create_directories(root / "missions");
    fs::create_directories(root / "data");
    std::ofstream(root / "missions" / "template.set") << "TEMPLATE Zone\n";
    std::ofstream(root / "data" / "template.set") << "TEMPLATE Zone\n";

    // The sequence's folder wins over the data folder, since it is tried first.
    STARTUP_FILES chosen =
        choose_startup_files(root / "here", root / "missions" / "m3.kfs", root / "data");
    EXPECT_EQ(chosen.folder, root / "missions");
    EXPECT_EQ(chosen.source, STARTUP_FILES_SOURCE::sequence_folder);

    chosen = choose_startup_files(root / "here", "", root / "data");
    EXPECT_EQ(chosen.folder, root / "data");
    EXPECT_EQ(chosen.source, STARTUP_FILES_SOURCE::installed);

    // A data folder that does not exist falls back to the current folder with none_found.
    chosen = choose_startup_files(root / "here", "", root / "nowhere");
    EXPECT_EQ(chosen.folder, root / "here");
    EXPECT_EQ(chosen.source, STARTUP_FILES_SOURCE::none_found);
    fs::remove_all(root);
}

}  // namespace
