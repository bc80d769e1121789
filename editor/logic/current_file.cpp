/*
 * Tracks the sequence file's name as the view model saves and loads, so Save knows where to write;
 * settle runs before any replacement of the document and decides whether unsaved work is saved,
 * dropped or kept.
 */
#include "editor/logic/current_file.h"

#include "editor/logic/view_model.h"

bool CURRENT_FILE::save(bool always_ask, const ASK_SAVE_NAME& ask_name) {
    std::string target = path_;
    if (always_ask || target.empty()) {
        std::optional<std::string> named = ask_name(path_);
        // A cancelled dialog or an empty name stops here, before anything is written or renamed.
        if (!named || named->empty()) return false;
        target = *named;
    }
    if (!model_.save_sequence(target)) return false;
    path_ = target;
    return true;
}

bool CURRENT_FILE::settle(const ASK_UNSAVED& ask_unsaved, const ASK_SAVE_NAME& ask_name) {
    if (!model_.unsaved_changes()) return true;
    switch (ask_unsaved()) {
        case UNSAVED_ANSWER::save:
            return save(false, ask_name);
        case UNSAVED_ANSWER::discard:
            return true;
        case UNSAVED_ANSWER::cancel:
            break;
    }
    return false;
}

bool CURRENT_FILE::load(const std::string& path) {
    const bool whole = model_.load_sequence(path);
    // The name follows last_read, not the return value: a file that broke off still replaced the
    // document but loses its name.
    switch (model_.last_read) {
        case SEQUENCE_READ::read:
            path_ = path;
            break;
        case SEQUENCE_READ::broken_off:
            path_.clear();
            break;
        case SEQUENCE_READ::refused:
            break;
    }
    return whole;
}

void CURRENT_FILE::clear() {
    model_.new_sequence();
    path_.clear();
}
