#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/frame_map.h"
#include "shapes/shape.h"

// What a sequence file gives a document: its shapes with the names of their
// templates, the keyframes numbered by shape, and the names the template
// file lacks.  The reader fills one apart from the document, which takes it
// only when the file is kept, so a refused file leaves the document as it was.
struct SEQUENCE_CONTENT {
    std::vector<std::unique_ptr<FSHAPE>> shapes;
    std::vector<std::string> template_names;  // template_names[i] made shapes[i]
    FRAME_MAP frames;
    std::vector<std::string> missing_templates;
};
