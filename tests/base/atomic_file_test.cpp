/*
 * Tests replace_file and ATOMIC_FILE against a real folder under the system temporary directory,
 * which each test makes fresh in SetUp and removes in TearDown. The fixture helpers write, read,
 * list and stat files by bare name in that folder. FILE_FAULT is set up in an inner block so that
 * an injected error hits only the replace inside it, and the checks run after it ends. Between
 * them the tests cover kept permission bits, failures at each step, writing in pieces, symbolic
 * links, read-only files, an unwritable folder and temporary files left by ended processes.
 */
#include "base/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "file_fault.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes that run side by side apart, and
        // remove_all clears anything left by an earlier run that had the same id.
        folder_ = fs::temp_directory_path() / ("tamlor_atomic_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        write_file(path(name), text);
    }
    std::string read(const std::string& name) const { return read_file(path(name)); }
    // Sorted, so the comparisons do not depend on directory order; the tests use the full listing
    // to show that no temporary file was left behind.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    mode_t mode(const std::string& name) const {
        struct stat info {};
        EXPECT_EQ(::stat(path(name).c_str(), &info), 0) << name;
        // The 07777 mask drops the file-type bits from st_mode and keeps only the permission,
        // setuid, setgid and sticky bits, so the result can be compared with a value such as 0640.
        return info.st_mode & 07777;
    }

    fs::path folder_;
};

TEST_F(AtomicFileTest, ReplacesTheFileAndKeepsItsPermissions) {
    write("map.kfs", "old content, longer than the new one");
    ::chmod(path("map.kfs").c_str(), 0640);
    // The message starts out non-empty, so the check that follows shows that a successful replace
    // clears it.
    MESSAGE problem = MESSAGE(MESSAGE_KIND::plain, {"stale"});
    ASSERT_TRUE(replace_file(path("map.kfs"), "new", problem));
    EXPECT_TRUE(problem.empty());
    EXPECT_EQ(read("map.kfs"), "new");
    EXPECT_EQ(mode("map.kfs"), 0640u);
    // The target does not exist yet, so it is created; the listing then holds only the two targets
    // and no temporary file.
    ASSERT_TRUE(replace_file(path("fresh.kfs"), "made", problem));
    EXPECT_EQ(read("fresh.kfs"), "made");
    EXPECT_EQ(listing(), (std::vector<std::string>{"fresh.kfs", "map.kfs"}));
}

// A failure at any step leaves the old file whole and no temporary file;
// a file that did not exist is not made.  Large pieces skip the buffer and
// fail in write itself, small ones when the buffer is flushed.
TEST_F(AtomicFileTest, FailureAtEveryStepLeavesTheOldFileAndNoTemporary) {
    const std::string small = "new text";
    // At 200000 bytes this piece is too large for the buffer and goes straight to write, while the
    // small text is held in the buffer until it is flushed.
    const std::string large(200000, 'x');
    for (FILE_STEP step : {FILE_STEP::create, FILE_STEP::write, FILE_STEP::sync, FILE_STEP::close,
                           FILE_STEP::rename}) {
        for (const std::string* text : {&small, &large}) {
            SCOPED_TRACE(std::string(step_name(step)) + " " + std::to_string(text->size()));
            write("old.kfs", "old content");
            // Both calls share this message, so the check after the block sees the error from the
            // replace of none.kfs.
            MESSAGE problem;
            {
                FILE_FAULT fault(step, EIO);
                EXPECT_FALSE(replace_file(path("old.kfs"), *text, problem));
                EXPECT_FALSE(replace_file(path("none.kfs"), *text, problem));
            }
            EXPECT_EQ(problem.text(), std::strerror(EIO));
            EXPECT_EQ(read("old.kfs"), "old content");
            EXPECT_EQ(listing(), std::vector<std::string>{"old.kfs"});
        }
    }
}

TEST_F(AtomicFileTest, FileWrittenInPiecesIsInPlaceOnlyWhenPutThere) {
    write("part0.dat", "old masks");
    std::string bytes;
    {
        ATOMIC_FILE file;
        ASSERT_TRUE(file.create(path("part0.dat")));
        // Pieces are 1 to 97 bytes long and the letter cycles through a to z; for example, k = 100
        // gives 100 % 97 + 1 = 4 bytes of 'a' + 22, which is 'w'.
        for (int k = 0; k < 3000; ++k) {
            const std::string piece(k % 97 + 1, static_cast<char>('a' + k % 26));
            ASSERT_TRUE(file.write(piece.data(), piece.size()));
            bytes += piece;
        }
        EXPECT_EQ(file.size(), static_cast<long long>(bytes.size()));
        ASSERT_TRUE(file.finish());
        EXPECT_EQ(read("part0.dat"), "old masks");
        // finish alone leaves the old content in place, and the temporary file sits beside it
        // until put_in_place or destruction.
        EXPECT_EQ(listing().size(), 2u);  // the old file and the finished temporary one
    }
    // Dropped before it was put in place: the old file stays, alone.
    EXPECT_EQ(read("part0.dat"), "old masks");
    EXPECT_EQ(listing(), std::vector<std::string>{"part0.dat"});

    // The same bytes go in one write this time, and only put_in_place makes them the file's
    // content.
    ATOMIC_FILE file;
    ASSERT_TRUE(file.create(path("part0.dat")));
    ASSERT_TRUE(file.write(bytes.data(), bytes.size()));
    ASSERT_TRUE(file.finish());
    ASSERT_TRUE(file.put_in_place());
    EXPECT_EQ(read("part0.dat"), bytes);
    EXPECT_EQ(listing(), std::vector<std::string>{"part0.dat"});
}

// A link is written through, to the end of its chain, and stays a link.
TEST_F(AtomicFileTest, LinksAreWrittenThroughAndStay) {
    fs::create_directory(folder_ / "real");
    write("real/seq.kfs", "old");
    ::chmod(path("real/seq.kfs").c_str(), 0600);
    // The chain is link.kfs, then middle by absolute path, then real/seq.kfs by a path relative to
    // the link's own folder.
    fs::create_symlink("real/seq.kfs", folder_ / "middle");    // relative
    fs::create_symlink(path("middle"), folder_ / "link.kfs");  // absolute
    // This link points to a file that does not exist yet, and loop1 and loop2 point at each other.
    fs::create_symlink("real/new.kfs", folder_ / "dangling.kfs");
    fs::create_symlink("loop2", folder_ / "loop1");
    fs::create_symlink("loop1", folder_ / "loop2");

    MESSAGE problem;
    ASSERT_TRUE(replace_file(path("link.kfs"), "through", problem)) << problem.text();
    EXPECT_EQ(read("real/seq.kfs"), "through");
    EXPECT_EQ(mode("real/seq.kfs"), 0600u);
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.kfs"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "middle"));

    ASSERT_TRUE(replace_file(path("dangling.kfs"), "made", problem)) << problem.text();
    EXPECT_TRUE(fs::is_symlink(folder_ / "dangling.kfs"));
    EXPECT_EQ(read("real/new.kfs"), "made");

    // The loop is expected to fail with ELOOP and to leave no file in the folder.
    EXPECT_FALSE(replace_file(path("loop1"), "never", problem));
    EXPECT_EQ(problem.text(), std::strerror(ELOOP));
    EXPECT_EQ(listing(), (std::vector<std::string>{"dangling.kfs", "link.kfs", "loop1", "loop2",
                                                   "middle", "real"}));
    // real holds only seq.kfs and the new.kfs made through the dangling link, so no temporary file
    // was left there.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "real"), fs::directory_iterator()), 2);
}

// Read-only is decided by the mode bits, so root is refused as well.
TEST_F(AtomicFileTest, ReadOnlyFileIsRefusedAndKept) {
    write("locked.kfs", "kept");
    ::chmod(path("locked.kfs").c_str(), 0444);
    fs::create_symlink("locked.kfs", folder_ / "link.kfs");
    MESSAGE problem;
    EXPECT_FALSE(replace_file(path("locked.kfs"), "new", problem));
    EXPECT_EQ(problem.text(), "the file is read-only");
    EXPECT_FALSE(replace_file(path("link.kfs"), "new", problem));
    // Through a link, the message names the read-only target by its full path.
    EXPECT_EQ(problem.text(), "the file it links to, " + path("locked.kfs") + ", is read-only");
    EXPECT_EQ(read("locked.kfs"), "kept");
    EXPECT_EQ(listing(), (std::vector<std::string>{"link.kfs", "locked.kfs"}));
    // Any write bit will do: the author gave one to someone.
    ::chmod(path("locked.kfs").c_str(), 0464);
    EXPECT_TRUE(replace_file(path("locked.kfs"), "new", problem)) << problem.text();
}

TEST_F(AtomicFileTest, FolderThatRefusesTheTemporaryFileIsNamed) {
    write("seq.kfs", "old");
    MESSAGE problem;
    {
        FILE_FAULT fault(FILE_STEP::create, EACCES);
        EXPECT_FALSE(replace_file(path("seq.kfs"), "new", problem));
    }
    // When the temporary file cannot be created with EACCES, the message names the folder that
    // holds the target.
    EXPECT_EQ(problem.text(), "the folder " + folder_.string() + " is not writable");
    // A relative name in the current folder names the folder in full.
    const fs::path old = fs::current_path();
    // EXPECT_FALSE does not return early, so the working folder is always restored.
    fs::current_path(folder_);
    {
        FILE_FAULT fault(FILE_STEP::create, EACCES);
        EXPECT_FALSE(replace_file("seq.kfs", "new", problem));
    }
    fs::current_path(old);
    EXPECT_EQ(problem.text(), "the folder " + folder_.string() + " is not writable");
    EXPECT_EQ(read("seq.kfs"), "old");
}

// A process id that no process has any more: a child that has ended.
pid_t ended_process() {
    // The child exits at once and waitpid reaps it, so its id belongs to no living process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Temporary files of a replace that was killed go with the next replace of
// the same file, and nothing else does.
TEST_F(AtomicFileTest, TemporaryFilesOfEndedProcessesAreRemoved) {
    const std::string dead = std::to_string(ended_process());
    const std::string alive = std::to_string(::getpid());
    // Each kept name differs in one way from an abandoned temporary of seq.kfs, which looks like
    // seq.kfs.<ended pid>-<number>.tmp: a living process, another target, an extra suffix, a
    // non-numeric or missing counter, a stray dash, pid 0, a number too large, or a longer name.
    const std::vector<std::string> kept = {
        "seq.kfs.1-0.tmp",  // the first process always runs
        "seq.kfs." + alive + "-3.tmp",
        "other.kfs." + dead + "-0.tmp",
        "seq.kfs." + dead + "-0.tmp.keep",
        "seq.kfs." + dead + "-x.tmp",
        "seq.kfs." + dead + ".tmp",
        "seq.kfs.-" + dead + "-0.tmp",
        "seq.kfs.0-0.tmp",
        "seq.kfs.99999999999999999999-0.tmp",
        "xseq.kfs." + dead + "-0.tmp",
    };
    for (const std::string& name : kept) write(name, "someone's");
    // The name matches, but a folder is not a file, so it has to survive the cleanup.
    fs::create_directory(folder_ / ("seq.kfs." + dead + "-7.tmp"));  // not a file
    // These two match the pattern with an ended process id, and they are the only entries the
    // replace is expected to remove.
    write("seq.kfs." + dead + "-0.tmp", "abandoned");
    write("seq.kfs." + dead + "-12.tmp", "abandoned");

    MESSAGE problem;
    ASSERT_TRUE(replace_file(path("seq.kfs"), "saved", problem)) << problem.text();
    std::vector<std::string> expected = kept;
    expected.push_back("seq.kfs");
    expected.push_back("seq.kfs." + dead + "-7.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listing(), expected);
}

}  // namespace
