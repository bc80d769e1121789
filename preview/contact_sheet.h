#pragma once

#include <vector>

#include "base/image.h"

constexpr int kSheetMaxThumbnails = 12;
constexpr int kSheetColumns = 4;
constexpr int kSheetMargin = 8;  // around and between thumbnails

// Up to `count` frame numbers spread evenly over first ... last, both ends
// included.
std::vector<int> sheet_frames(int first, int last, int count = kSheetMaxThumbnails);

// A grid of half-size frames, each labelled with its frame number.
class CONTACT_SHEET {
  public:
    // A sheet with room for `thumbnails` frames of `frame_width` x `frame_height`.
    CONTACT_SHEET(int thumbnails, int frame_width, int frame_height);

    // Puts frame `number` into slot `slot` (0 is the top-left; slots run along rows).
    void place(int slot, const IMAGE& frame, int number);

    const IMAGE& image() const { return image_; }

  private:
    int columns_;
    int thumb_width_;
    int thumb_height_;
    IMAGE image_;
};
