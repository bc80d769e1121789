#pragma once

#include <functional>
#include <optional>
#include <string>

class VIEW_MODEL;

// The author's answer when work not yet saved would be lost.
enum class UNSAVED_ANSWER { save, discard, cancel };

// Asks the author for a file name to save to, offering preset (empty: none);
// nothing when cancelled.
using ASK_SAVE_NAME = std::function<std::optional<std::string>(const std::string& preset)>;
// Asks what to do with unsaved work.
using ASK_UNSAVED = std::function<UNSAVED_ANSWER()>;

// The sequence file the editor holds: the one it loaded or last saved, which
// Save writes again without asking.  Empty until a file is loaded or saved,
// and again after New or a file that broke off while read (saving that in
// place would cut the file short).
class CURRENT_FILE {
  public:
    explicit CURRENT_FILE(VIEW_MODEL& model) : model_(model) {}

    const std::string& path() const { return path_; }

    // Save (always_ask false) writes the current file, asking for a name only
    // while there is none; Save as (always_ask true) always asks, offering
    // the current name.  A failed or cancelled save keeps the old name and
    // the unsaved work.  True when the sequence was written.
    bool save(bool always_ask, const ASK_SAVE_NAME& ask_name);
    // With unsaved work, asks what to do with it and saves when told to.
    // True when the caller may replace the document.
    bool settle(const ASK_UNSAVED& ask_unsaved, const ASK_SAVE_NAME& ask_name);
    // Loads path in place of the document (unsaved work settled before).
    // A refused file keeps everything, the name too.  True when read whole.
    bool load(const std::string& path);
    // Empties the shapes and keyframes and starts a new history, without a
    // name (unsaved work settled before).
    void clear();

  private:
    VIEW_MODEL& model_;
    std::string path_;
};
