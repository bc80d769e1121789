// Cut, copy and paste of shapes: the clipboard holds sequence-file text, so
// a shape goes between two editors, and into a text editor, as it is saved.
#include <cstdio>
#include <new>

#include "animation/pose.h"
#include "animation/sequence_file.h"
#include "base/file_handle.h"
#include "editor/logic/view_model.h"

std::string VIEW_MODEL::copy_text() const {
    const FSHAPE* shape = selected_shape();
    if (!shape) return {};
    const int s = selected;
    std::string text = "TEMPLATE " + doc.template_name(s) + "\r\n";
    if (doc.frames.has_keys(s)) {
        for (auto [it, end] = doc.frames.shape_range(s); it != end; ++it)
            append_keyframe_line(text, 0, it->first.second, it->second);
    } else {
        // Without keyframes the shape goes as it stands, at frame 0.
        append_keyframe_line(text, 0, 0, shape->snapshot());
    }
    text += "\r\n";
    return text;
}

bool VIEW_MODEL::cut() {
    if (!selected_shape()) return false;
    stop();
    remove_selected("Cut");
    host_.redraw();
    sync_view();
    return true;
}

VIEW_MODEL::PASTED VIEW_MODEL::paste_text(const std::string& text) {
    using PROBLEM = PASTED::PROBLEM;
    // The tolerant reader of sequence files reads the text; what it says of
    // single lines is no matter here, only whether shapes came out.
    SEQUENCE_CONTENT content;
    SEQUENCE_READ read = SEQUENCE_READ::refused;
    if (!text.empty()) {
        FILE_HANDLE file(fmemopen(const_cast<char*>(text.data()), text.size(), "rb"));
        if (!file) throw std::bad_alloc();
        COLLECTING_REPORT ignored;
        read = read_sequence_content(doc, "clipboard", file.get(), content, ignored);
    }
    if (read == SEQUENCE_READ::refused || content.shapes.empty()) return {PROBLEM::no_sequence, {}};
    if (!content.missing_templates.empty())
        return {PROBLEM::missing_template, content.missing_templates.front()};
    stop();
    begin_step("Paste");
    const int first = doc.shape_count();
    for (size_t k = 0; k < content.shapes.size(); ++k) {
        const int i = doc.shape_count();
        FSHAPE& shape = doc.insert_shape(i, content.template_names[k]);
        shape = *content.shapes[k];
        for (auto [it, end] = content.frames.shape_range(static_cast<int>(k)); it != end; ++it)
            doc.frames.add(i, it->first.second, it->second);
        pose_at(shape, doc.frames, i, current_frame);
        note_addition(i);
    }
    selected = first;
    end_step();
    host_.redraw();
    sync_view();
    return {};
}
