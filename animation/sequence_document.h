#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/frame_animator.h"
#include "animation/frame_map.h"
#include "base/report.h"
#include "shapes/shape.h"
#include "templates/strlng.h"
#include "templates/template_loader.h"

// Everything that makes up the animation being edited or rendered.  Fields are
// declared in construction order, so the members are destroyed in reverse;
// the destructor releases the shapes and then the animator before that.
struct SEQUENCE_DOCUMENT {
    FRAME_MAP frames;
    TemplateLoader templates;
    STRLNG strings;
    std::vector<std::unique_ptr<FSHAPE>> shapes;
    std::vector<std::string> template_names;
    int shape_count = 0;
    std::unique_ptr<FRAME_ANIMATOR> animator;
    int selected = 0;
    int current_frame = 0;
    bool batch = false;
    REPORT* report;  // where file and template problems go

    // Reads template_path and strings_path (the editor passes "template.set"
    // and "strlng.ini"); never fails.
    SEQUENCE_DOCUMENT(REPORT& report, const std::string& template_path = "template.set",
                      const std::string& strings_path = "strlng.ini");
    ~SEQUENCE_DOCUMENT();
    SEQUENCE_DOCUMENT(const SEQUENCE_DOCUMENT&) = delete;
    SEQUENCE_DOCUMENT& operator=(const SEQUENCE_DOCUMENT&) = delete;

    // Removes every keyframe and shape; keeps templates, strings, animator,
    // current_frame and batch.
    void empty();
    // Appends a shape made from the named template; returns it.
    FSHAPE& append_shape(const std::string& template_name);
    void replace_animator(std::unique_ptr<FRAME_ANIMATOR> a);
    // Destroys the old animator first, so that two never hold memory at once,
    // then builds one from the templates, names, keyframes and shape count.
    FRAME_ANIMATOR& rebuild_animator();
};
