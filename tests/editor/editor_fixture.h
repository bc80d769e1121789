#pragma once

// A scratch folder holding a small template set, for the editor's tests.

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/report.h"
#include "test_files.h"

// Box: a filled rectangle with corners P0 and P1.  Bars: the same with two
// parameter slots S0 and S1.  Broken: a triangle, then a stack error.
inline const char kEditorTemplates[] =
    "TEMPLATE Box\n"
    "2\n"
    "\n"
    "P0 MOVETO P1 1 0 P * P0 0 1 P * P LINETO P1 LINETO\n"
    "P0 1 0 P * P1 0 1 P * P LINETO P0 LINETO\n"
    "\n"
    "TEMPLATE Bars\n"
    "4 2\n"
    "0 2 SPECIAL\n"
    "0 3 SPECIAL\n"
    "\n"
    "P0 MOVETO P1 1 0 P * P0 0 1 P * P LINETO P1 LINETO\n"
    "P0 1 0 P * P1 0 1 P * P LINETO P0 LINETO\n"
    "\n"
    "TEMPLATE Broken\n"
    "3\n"
    "\n"
    "P0 MOVETO P1 LINETO P2 LINETO P0 LINETO +\n";

// Records what a person would be shown, box by box: the problems of one
// piece of work share a box.
struct BoxedReport : REPORT {
    std::vector<std::vector<REPORT_ITEM>> boxes;
    void report(const REPORT_ITEM& item) override { boxes.push_back({item}); }
    void report_all(const std::vector<REPORT_ITEM>& items) override {
        if (!items.empty()) boxes.push_back(items);
    }
    using REPORT::report;
};

// The set's Broken template fails when drawn, so the editor tells of it at
// start-up.  Drops that one message; false when it did not come alone.
inline bool take_broken_template_message(std::vector<REPORT_ITEM>& items) {
    if (items.size() != 1 || items[0].text.find("\"Broken\"") == std::string::npos) return false;
    items.clear();
    return true;
}

// A fresh folder with template.set and strlng.ini, made the current folder
// while it lives (the editor reads both from there); removed at the end.
class EditorFolder {
  public:
    EditorFolder() : old_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamlor-editor-XXXXXX");
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        write("template.set", kEditorTemplates);
        write("strlng.ini", "FILETYPE_ID Tamlor animation sequence\n");
        std::filesystem::current_path(path_);
    }
    ~EditorFolder() {
        std::error_code ignored;
        std::filesystem::current_path(old_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    EditorFolder(const EditorFolder&) = delete;
    EditorFolder& operator=(const EditorFolder&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        write_file(file(name), text);
    }

  private:
    std::filesystem::path old_;
    std::filesystem::path path_;
};
