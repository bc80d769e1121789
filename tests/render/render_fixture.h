#pragma once

// A scratch folder with a small template set, and helpers to build and read
// back briefings.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "animation/sequence_document.h"
#include "base/briefing_index.h"
#include "base/report.h"
#include "test_files.h"

// Tri: a filled triangle.  Knob: a triangle whose third corner lies S0 to the
// right of P1, S0 being a PTSPEC slot.  Broken: a triangle, then an error.
inline const char kTestTemplates[] =
    "TEMPLATE Tri\n"
    "3\n"
    "\n"
    "P0 MOVETO P1 LINETO P2 LINETO P0 LINETO\n"
    "\n"
    "TEMPLATE Knob\n"
    "3 2\n"
    "0 2 SPECIAL\n"
    "\n"
    "P0 MOVETO P1 LINETO P1 S0 30 P + LINETO P0 LINETO\n"
    "\n"
    "TEMPLATE Broken\n"
    "3\n"
    "\n"
    "P0 MOVETO P1 LINETO P2 LINETO P0 LINETO +\n";

inline bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

inline bool is_folder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class ScratchFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "tamlor_render_XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        ASSERT_NE(::mkdtemp(buf.data()), nullptr);
        dir = buf.data();
        write_file(dir + "/template.set", kTestTemplates);
        write_file(dir + "/strlng.ini", "FILETYPE_ID=Sequence\n");
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + dir + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir;
    }

    std::unique_ptr<SEQUENCE_DOCUMENT> make_doc() {
        auto doc =
            std::make_unique<SEQUENCE_DOCUMENT>(report, dir + "/template.set", dir + "/strlng.ini");
        EXPECT_TRUE(report.items.empty()) << report.items[0].format();
        return doc;
    }

    std::string dir;
    COLLECTING_REPORT report;
};

inline SHAPE_KEY key(std::vector<PNT> points, int colour = 255, int width = 0, double alpha = 1.0) {
    SHAPE_KEY k;
    k.points = std::move(points);
    k.colour = colour;
    k.width = static_cast<uint8_t>(width);
    k.alpha = alpha;
    return k;
}

// The lines of an index file, read as the previewer reads them; problem
// tells of a malformed line, or of a line end other than CR LF.
inline std::vector<INDEX_LINE> read_index(const std::string& path, std::string* problem) {
    const std::string text = read_file(path);
    const PARSED_INDEX parsed = parse_index(text);
    if (!parsed.problems.empty())
        *problem =
            "line " + std::to_string(parsed.problems[0].line) + ": " + parsed.problems[0].text;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        if (at == 0 || text[at - 1] != '\r')
            *problem = "line end without CR at byte " + std::to_string(at);
    if (!text.empty() && text.back() != '\n') *problem = "last line without CR LF";
    return parsed.lines;
}
