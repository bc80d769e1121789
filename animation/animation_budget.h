#pragma once

#include <memory>
#include <string>

#include "base/message.h"

class FRAME_ANIMATOR;
class SEQUENCE_DOCUMENT;
struct SEQUENCE_CONTENT;

// Why an animation of the shapes a sequence file gave so far, holding
// `slots` slots together, cannot be precalculated over `frames` frames: the
// frame values it needs (one per slot and one for each shape's attributes in
// every frame) with the animation's size and the limit kMaxPrecalculated.
// Empty when it fits.
MESSAGE precalculation_problem(const SEQUENCE_CONTENT& content, long long slots, int frames);

// The same for the document as it stands: every shape over its keyframes.
MESSAGE precalculation_problem(const SEQUENCE_DOCUMENT& doc);

// An animator of the document's shapes over their keyframes, for a render or
// a playback of its own; one without frames when precalculation_problem
// finds the animation too large (callers check first and tell their user;
// this keeps any other from taking all the memory there is).
std::unique_ptr<FRAME_ANIMATOR> build_animator(SEQUENCE_DOCUMENT& doc);
