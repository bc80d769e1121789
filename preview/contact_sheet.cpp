/*
 * Lays out a contact sheet. sheet_frames picks which frame numbers to show. CONTACT_SHEET is sized
 * up front from the thumbnail count and frame size, and it takes each frame, halved, into a grid
 * slot with its number printed in the corner.
 */
#include "preview/contact_sheet.h"

#include <algorithm>
#include <cstring>

#include "preview/digit_font.h"
#include "preview/half_size.h"

namespace {

constexpr std::uint8_t kSheetGrey = 48;  // the sheet between thumbnails
constexpr int kLabelScale = 2;           // digits 10 x 14 pixels: readable, small
constexpr int kLabelPadding = 3;
constexpr std::uint8_t kLabelInk[3] = {255, 255, 255};

}  // namespace

std::vector<int> sheet_frames(int first, int last, int count) {
    std::vector<int> frames;
    const int available = last - first + 1;
    if (available <= 0 || count <= 0) return frames;
    if (available <= count || count == 1) {
        for (int f = first; f <= last && int(frames.size()) < count; ++f) frames.push_back(f);
        return frames;
    }
    // Rounds to nearest so that both ends appear. First 0, last 99 and count 12 give 0, 9, ...,
    // 99; for i = 1, (99 + 5) / 11 = 9.
    for (int i = 0; i < count; ++i)
        frames.push_back(first +
                         int((std::int64_t(i) * (available - 1) + (count - 1) / 2) / (count - 1)));
    return frames;
}

CONTACT_SHEET::CONTACT_SHEET(int thumbnails, int frame_width, int frame_height)
    : columns_(std::clamp(thumbnails, 1, kSheetColumns)),
      thumb_width_(frame_width / 2),
      thumb_height_(frame_height / 2) {
    // For 12 frames of 768 x 384 this makes 4 columns and 3 rows of 384 x 192 thumbnails on a 1576
    // x 608 sheet.
    const int rows = std::max(1, (thumbnails + columns_ - 1) / columns_);
    image_ = colour_image(columns_ * thumb_width_ + (columns_ + 1) * kSheetMargin,
                          rows * thumb_height_ + (rows + 1) * kSheetMargin);
    std::memset(image_.pixels.data(), kSheetGrey, image_.pixels.size());
}

void CONTACT_SHEET::place(int slot, const IMAGE& frame, int number) {
    const IMAGE thumb = half_size(frame);
    const int x0 = kSheetMargin + (slot % columns_) * (thumb_width_ + kSheetMargin);
    const int y0 = kSheetMargin + (slot / columns_) * (thumb_height_ + kSheetMargin);
    const int w = std::min(thumb.width, thumb_width_);
    const int h = std::min(thumb.height, thumb_height_);
    // A slot beyond the sheet is skipped, and a thumbnail larger than its slot is cut to fit.
    if (y0 + h > image_.height || x0 + w > image_.width) return;
    for (int y = 0; y < h; ++y)
        std::memcpy(image_.at(x0, y0 + y), thumb.row(y), std::size_t(w) * 3);

    // White digits on a black box in the top-left corner.
    const int box_w = number_width(number, kLabelScale) + 2 * kLabelPadding;
    const int box_h = kDigitHeight * kLabelScale + 2 * kLabelPadding;
    // The box is clipped to the thumbnail, though the digits themselves are clipped only to the
    // sheet.
    for (int y = 0; y < std::min(box_h, h); ++y)
        std::memset(image_.at(x0, y0 + y), 0, std::size_t(std::min(box_w, w)) * 3);
    draw_number(image_, x0 + kLabelPadding, y0 + kLabelPadding, number, kLabelScale, kLabelInk);
}
