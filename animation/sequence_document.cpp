#include "animation/sequence_document.h"

SEQUENCE_DOCUMENT::SEQUENCE_DOCUMENT(REPORT& report_sink, const std::string& template_path,
                                     const std::string& strings_path)
    : templates(template_path, report_sink),
      strings(strings_path, report_sink),
      report(&report_sink) {}

SEQUENCE_DOCUMENT::~SEQUENCE_DOCUMENT() {
    shapes.clear();
    animator.reset();
}

void SEQUENCE_DOCUMENT::empty() {
    frames.keys.clear();
    frames.last_frame = 0;
    frames.playing = false;
    shapes.clear();
    template_names.clear();
    shape_count = 0;
    selected = 0;
}

FSHAPE& SEQUENCE_DOCUMENT::append_shape(const std::string& template_name) {
    auto shape = std::make_unique<FSHAPE>(templates.lookup(template_name));
    template_names.push_back(template_name);
    try {
        shapes.push_back(std::move(shape));
    } catch (...) {
        template_names.pop_back();  // the two lists stay aligned
        throw;
    }
    ++shape_count;
    return *shapes.back();
}

void SEQUENCE_DOCUMENT::replace_animator(std::unique_ptr<FRAME_ANIMATOR> a) {
    animator = std::move(a);
}

FRAME_ANIMATOR& SEQUENCE_DOCUMENT::rebuild_animator() {
    animator.reset();
    animator = std::make_unique<FRAME_ANIMATOR>(templates, template_names, frames, shape_count);
    return *animator;
}
