#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/frame_map.h"
#include "animation/sequence_content.h"
#include "base/report.h"
#include "shapes/shape.h"
#include "templates/strlng.h"
#include "templates/template_loader.h"

// What a sequence file holds and every shape's live state: the shapes, the
// names of their templates and the keyframes, with the template library and
// strings they are made from.  What one editing session adds (selection,
// current frame, playback) belongs to the editor; the renderer and playback
// each build their own animator from the document.
//
// The shapes, their template names and the shape numbers of the keyframes
// change together, only through the operations below, so shape i is always
// made from template_name(i) and its keyframes carry the number i.
class SEQUENCE_DOCUMENT {
  public:
    FRAME_MAP frames;
    TemplateLoader templates;
    STRLNG strings;
    // Templates the sequence read last names but the template file lacks:
    // their shapes draw nothing.
    std::vector<std::string> missing_templates;

    // Reads template_path and strings_path (the editor passes "template.set"
    // and "strlng.ini"); never fails: their problems go to report.
    SEQUENCE_DOCUMENT(REPORT& report, const std::string& template_path = "template.set",
                      const std::string& strings_path = "strlng.ini");
    ~SEQUENCE_DOCUMENT() = default;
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

    // Removes every keyframe and shape; keeps templates and strings.
    void empty();
    // Puts a sequence file's shapes, names, keyframes and missing templates
    // in place of the document's, which are left in content.  Keeps
    // templates and strings.
    void take_content(SEQUENCE_CONTENT& content);

  private:
    std::vector<std::unique_ptr<FSHAPE>> shapes_;
    std::vector<std::string> template_names_;
};
