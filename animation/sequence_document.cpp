#include "animation/sequence_document.h"

#include <stdexcept>

#include "animation/animation_budget.h"
#include "animation/pose.h"

SEQUENCE_DOCUMENT::SEQUENCE_DOCUMENT(REPORT& report_sink, const std::string& template_path,
                                     const std::string& strings_path)
    : templates(template_path, report_sink),
      strings(strings_path, report_sink),
      report(&report_sink) {}

SEQUENCE_DOCUMENT::~SEQUENCE_DOCUMENT() {
    shapes_.clear();
    animator.reset();
}

void SEQUENCE_DOCUMENT::empty() {
    frames.keys.clear();
    frames.last_frame = 0;
    frames.playing = false;
    // An animator holds the frames of shapes that are gone; playing or
    // rendering it would show the old sequence.
    animator.reset();
    shapes_.clear();
    template_names_.clear();
    selected = 0;
}

void SEQUENCE_DOCUMENT::take_content(SEQUENCE_CONTENT& content) {
    animator.reset();  // it holds the frames of the shapes being replaced
    shapes_.swap(content.shapes);
    template_names_.swap(content.template_names);
    // Member by member: FRAME_MAP has no move, and a copy would hold the
    // keyframes twice.
    frames.keys.swap(content.frames.keys);
    std::swap(frames.last_frame, content.frames.last_frame);
    frames.playing = false;
    missing_templates.swap(content.missing_templates);
    selected = 0;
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

void SEQUENCE_DOCUMENT::replace_animator(std::unique_ptr<FRAME_ANIMATOR> a) {
    animator = std::move(a);
}

FRAME_ANIMATOR& SEQUENCE_DOCUMENT::rebuild_animator() {
    animator.reset();
    // Callers check precalculation_problem first and tell their user; this
    // keeps any other from taking all the memory there is.
    FRAME_MAP no_frames;
    FRAME_MAP& source = precalculation_problem(*this).empty() ? frames : no_frames;
    animator = std::make_unique<FRAME_ANIMATOR>(templates, template_names_, source, shape_count());
    return *animator;
}
