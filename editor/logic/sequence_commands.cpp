// Saving and loading the sequence the editor holds.
#include "animation/sequence_file.h"
#include "editor/logic/view_model.h"

bool VIEW_MODEL::save_sequence(const std::string& path) {
    end_step();  // a drag under way is part of what is saved
    if (!write_sequence(doc, path)) return false;
    history.mark_clean();
    return true;
}

namespace {

// Points the document's reports at a collection while it lives.
class REPORT_SWAP {
  public:
    REPORT_SWAP(SEQUENCE_DOCUMENT& doc, REPORT& to) : doc_(doc), old_(doc.report) {
        doc.report = &to;
    }
    ~REPORT_SWAP() { doc_.report = old_; }
    REPORT_SWAP(const REPORT_SWAP&) = delete;
    REPORT_SWAP& operator=(const REPORT_SWAP&) = delete;

  private:
    SEQUENCE_DOCUMENT& doc_;
    REPORT* old_;
};

}  // namespace

bool VIEW_MODEL::load_sequence(const std::string& path) {
    stop();  // the animator was built for the shapes being replaced
    end_step();
    drag_point = -1;
    drag_anchor_x = drag_anchor_y = kNoAnchor;
    // A file of many bad lines is told in one go, not a line at a time.
    COLLECTING_REPORT problems;
    bool read = false;
    {
        REPORT_SWAP swap(doc, problems);
        read = read_sequence(doc, path);
    }
    doc.report->report_all(problems.items);
    // Also after a file that broke off: the view must follow the shapes the
    // document now holds, and closing should not ask about a file that is
    // unchanged on the disk.  The steps taken were on the old document.
    pending_.reset();
    history.clear();
    sync_view();
    host_.redraw();
    return read;
}

bool VIEW_MODEL::unsaved_changes() {
    return !history.clean();
}
