#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/frame_animator.h"
#include "animation/frame_map.h"
#include "animation/sequence_content.h"
#include "base/report.h"
#include "shapes/shape.h"
#include "templates/strlng.h"
#include "templates/template_loader.h"

// Everything that makes up the animation being edited or rendered.  Fields are
// declared in construction order, so the members are destroyed in reverse;
// the destructor releases the shapes and then the animator before that.
//
// The shapes, their template names and the shape numbers of the keyframes
// change together, only through the operations below, so shape i is always
// made from template_name(i) and its keyframes carry the number i.
class SEQUENCE_DOCUMENT {
  public:
    FRAME_MAP frames;
    TemplateLoader templates;
    STRLNG strings;
    std::unique_ptr<FRAME_ANIMATOR> animator;
    int selected = 0;
    int current_frame = 0;
    bool batch = false;
    REPORT* report;  // where file and template problems go
    // Templates the sequence read last names but the template file lacks:
    // their shapes draw nothing.
    std::vector<std::string> missing_templates;

    // Reads template_path and strings_path (the editor passes "template.set"
    // and "strlng.ini"); never fails.
    SEQUENCE_DOCUMENT(REPORT& report, const std::string& template_path = "template.set",
                      const std::string& strings_path = "strlng.ini");
    ~SEQUENCE_DOCUMENT();
    SEQUENCE_DOCUMENT(const SEQUENCE_DOCUMENT&) = delete;
    SEQUENCE_DOCUMENT& operator=(const SEQUENCE_DOCUMENT&) = delete;

    int shape_count() const { return static_cast<int>(shapes_.size()); }
    // Shape i and the name of its template; i must lie in 0 .. shape_count() - 1.
    FSHAPE& shape(int i) { return *shapes_.at(i); }
    const FSHAPE& shape(int i) const { return *shapes_.at(i); }
    const std::string& template_name(int i) const { return template_names_.at(i); }
    const std::vector<std::string>& template_names() const { return template_names_; }

    // Appends a shape made from the named template (an unknown name gets an
    // empty template, as lookup adds it); returns it.
    FSHAPE& add_shape(const std::string& template_name);
    // Puts a shape made from the named template at position i (0 ..
    // shape_count()), without keyframes; later shapes and their keyframes
    // move up by one number.  Returns it.
    FSHAPE& insert_shape(int i, const std::string& template_name);
    // Appends a shape of shape i's template posed like shape i (its slots,
    // parameters, colour, width and alpha), without keyframes; returns it.
    FSHAPE& copy_shape(int i);
    // Removes shape i with its keyframes; later shapes and their keyframes
    // move down by one number.  An i outside the shapes changes nothing.
    void remove_shape(int i);

    // Removes every keyframe and shape and the animator built from them;
    // keeps templates, strings, current_frame and batch.
    void empty();
    // Puts a sequence file's shapes, names, keyframes and missing templates
    // in place of the document's, which are left in content; clears
    // `playing`, drops the animator and selects shape 0, as empty() does.
    // Keeps templates, strings, current_frame and batch.
    void take_content(SEQUENCE_CONTENT& content);
    void replace_animator(std::unique_ptr<FRAME_ANIMATOR> a);
    // Destroys the old animator first, so that two never hold memory at once,
    // then builds one from the templates, names, keyframes and shapes; one
    // without frames when precalculation_problem() finds it too large.
    FRAME_ANIMATOR& rebuild_animator();

  private:
    std::vector<std::unique_ptr<FSHAPE>> shapes_;
    std::vector<std::string> template_names_;
};

// Sends a document's reports to another sink while it lives: a caller that
// shows one piece of work's problems together collects them.
class REPORT_REDIRECT {
  public:
    REPORT_REDIRECT(SEQUENCE_DOCUMENT& doc, REPORT& to) : doc_(doc), old_(doc.report) {
        doc.report = &to;
    }
    ~REPORT_REDIRECT() { doc_.report = old_; }
    REPORT_REDIRECT(const REPORT_REDIRECT&) = delete;
    REPORT_REDIRECT& operator=(const REPORT_REDIRECT&) = delete;

  private:
    SEQUENCE_DOCUMENT& doc_;
    REPORT* old_;
};
