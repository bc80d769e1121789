#pragma once

#include <string>

class SEQUENCE_DOCUMENT;
struct SEQUENCE_CONTENT;

// Why an animation of the shapes a sequence file gave so far, holding
// `slots` slots together, cannot be precalculated over `frames` frames: the
// frame values it needs (one per slot and one for each shape's attributes in
// every frame) with the animation's size and the limit kMaxPrecalculated.
// Empty when it fits.
std::string precalculation_problem(const SEQUENCE_CONTENT& content, long long slots, int frames);

// The same for the document as it stands: every shape over its keyframes.
std::string precalculation_problem(const SEQUENCE_DOCUMENT& doc);
