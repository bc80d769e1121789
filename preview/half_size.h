#pragma once

#include "base/image.h"

// A colour picture at half size, each pixel the rounded mean of a 2 x 2 block.
IMAGE half_size(const IMAGE& source);
