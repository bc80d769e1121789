#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/image.h"
#include "base/report.h"

struct GifFileType;

// Writes frames into an endlessly looping animated GIF at 30 frames per
// second.  GIF delays are whole hundredths of a second, so the delays go
// 3, 3, 4, 3, 3, 4, ... which is 1/30 s per frame on average.  Colours are
// mapped to the nearest entry of one fixed 6 x 7 x 6 colour cube (more
// levels of green, to which the eye is most sensitive): no palette to
// compute, and a pixel keeps its index from frame to frame, so only the
// rectangle that changed since the previous frame is stored.
class GIF_WRITER {
  public:
    GIF_WRITER();
    ~GIF_WRITER();
    GIF_WRITER(const GIF_WRITER&) = delete;
    GIF_WRITER& operator=(const GIF_WRITER&) = delete;

    // Creates the file for frames of the given size.
    bool open(const std::filesystem::path& path, int width, int height, REPORT& report);
    // Appends one frame of the size given to open().
    bool add_frame(const IMAGE& frame, REPORT& report);
    // Ends the file; false when the last bytes could not be written.
    bool close(REPORT& report);

    int frames() const { return frames_; }

  private:
    struct GIF_CLOSER {
        void operator()(GifFileType* gif) const;
    };
    bool fail(REPORT& report, const std::string& what);

    std::unique_ptr<GifFileType, GIF_CLOSER> gif_;
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    int frames_ = 0;
    std::vector<std::uint8_t> indexes_;  // the picture as it stands after the last frame
    std::vector<std::uint8_t> next_;
};

// The cube entry nearest to a colour, and the colour of an entry.
std::uint8_t gif_palette_index(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
void gif_palette_colour(int index, std::uint8_t rgb[3]);

// Hundredths of a second that frame `n` (from 0) stays on screen.
int gif_frame_delay(int n);
