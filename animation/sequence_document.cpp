#include "animation/sequence_document.h"

#include <stdexcept>

#include "animation/animation_budget.h"
#include "animation/pose.h"

SEQUENCE_DOCUMENT::SEQUENCE_DOCUMENT(REPORT& report_sink, const std::string& template_path,
                                     const std::string& strings_path)
    : templates(template_path, report_sink), strings(strings_path, report_sink) {}

void SEQUENCE_DOCUMENT::empty() {
    frames.keys.clear();
    frames.last_frame = 0;
    shapes_.clear();
    template_names_.clear();
}

void SEQUENCE_DOCUMENT::take_content(SEQUENCE_CONTENT& content) {
    shapes_.swap(content.shapes);
    template_names_.swap(content.template_names);
    // Member by member: FRAME_MAP has no move, and a copy would hold the
    // keyframes twice.
    frames.keys.swap(content.frames.keys);
    std::swap(frames.last_frame, content.frames.last_frame);
    missing_templates.swap(content.missing_templates);
}

FSHAPE& SEQUENCE_DOCUMENT::add_shape(const std::string& template_name) {
    auto shape = std::make_unique<FSHAPE>(templates.lookup(template_name));
    template_names_.push_back(template_name);
    try {
        shapes_.push_back(std::move(shape));
    } catch (...) {
        template_names_.pop_back();  // the two lists stay aligned
        throw;
    }
    return *shapes_.back();
}

FSHAPE& SEQUENCE_DOCUMENT::insert_shape(int i, const std::string& template_name) {
    if (i < 0 || i > shape_count()) throw std::out_of_range("insert_shape: no such position");
    auto shape = std::make_unique<FSHAPE>(templates.lookup(template_name));
    template_names_.insert(template_names_.begin() + i, template_name);
    try {
        shapes_.insert(shapes_.begin() + i, std::move(shape));
    } catch (...) {
        template_names_.erase(template_names_.begin() + i);  // the two lists stay aligned
        throw;
    }
    frames.insert_shape(i);
    return *shapes_[static_cast<size_t>(i)];
}

FSHAPE& SEQUENCE_DOCUMENT::copy_shape(int i) {
    SHAPE_KEY pose = shape(i).snapshot();
    std::string name = template_name(i);  // a copy: adding may move the list it lies in
    FSHAPE& copy = add_shape(name);
    apply_key(copy, pose);
    // A key holds positions, which drop the fraction of a plain slot's u; the
    // parameters are taken as they are, so the copy draws exactly like its source.
    const FSHAPE& source = shape(i);
    for (int j = 0; j < copy.param_count(); ++j) copy.set_param(j, source.get_param(j));
    return copy;
}

void SEQUENCE_DOCUMENT::remove_shape(int i) {
    if (i < 0 || i >= shape_count()) return;
    frames.remove_shape(i);
    shapes_.erase(shapes_.begin() + i);
    template_names_.erase(template_names_.begin() + i);
}
