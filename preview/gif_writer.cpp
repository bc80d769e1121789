/*
 * Writes an animated GIF through giflib. open creates the file and writes a fixed 252-colour
 * palette and a loop-forever extension. add_frame maps each BGR frame onto that palette and stores
 * only the rectangle that changed since the previous frame, and close finishes the file.
 * gif_palette_index and gif_palette_colour map to and from the palette over 6 red, 7 green and 6
 * blue levels. indexes_ keeps the previous frame's palette indexes between calls, so all frames
 * must go through one writer, in order, after a successful open.
 */
#include "preview/gif_writer.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr int kRedLevels = 6;
constexpr int kGreenLevels = 7;
constexpr int kBlueLevels = 6;
constexpr int kPaletteSize = 256;  // a GIF colour table has a power-of-two size; 252 are used

// Rounds 0 ... 255 to the nearest of `levels` steps: 128 with 6 levels gives (640 + 127) / 255 =
// 3.
int level(int value, int levels) {
    return (value * (levels - 1) + 127) / 255;
}
// The inverse, rounded: level 3 of 6 is (765 + 2) / 5 = 153.
int level_value(int level, int levels) {
    return (level * 255 + (levels - 1) / 2) / (levels - 1);
}

std::string gif_error_text(int code) {
    const char* text = GifErrorString(code);
    return text ? text : "GIF error " + std::to_string(code);
}

}  // namespace

// The index is (red level x 7 + green level) x 6 + blue level, at most 251, so it fits in a byte.
std::uint8_t gif_palette_index(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return std::uint8_t((level(red, kRedLevels) * kGreenLevels + level(green, kGreenLevels)) *
                            kBlueLevels +
                        level(blue, kBlueLevels));
}

void gif_palette_colour(int index, std::uint8_t rgb[3]) {
    // Entries 252 to 255 of the table are unused and set to black.
    if (index >= kRedLevels * kGreenLevels * kBlueLevels) {
        rgb[0] = rgb[1] = rgb[2] = 0;
        return;
    }
    rgb[2] = std::uint8_t(level_value(index % kBlueLevels, kBlueLevels));
    index /= kBlueLevels;
    rgb[1] = std::uint8_t(level_value(index % kGreenLevels, kGreenLevels));
    rgb[0] = std::uint8_t(level_value(index / kGreenLevels, kRedLevels));
}

// GIF delays are in hundredths of a second. Repeating 3, 3, 4 gives 10 hundredths per three
// frames, or 30 frames a second.
int gif_frame_delay(int n) {
    return n % 3 == 2 ? 4 : 3;
}

void GIF_WRITER::GIF_CLOSER::operator()(GifFileType* gif) const {
    int error = 0;
    EGifCloseFile(gif, &error);
}

GIF_WRITER::GIF_WRITER() = default;
GIF_WRITER::~GIF_WRITER() = default;

// Resetting gif_ closes the file through GIF_CLOSER, so after a failure add_frame refuses and
// close returns false.
bool GIF_WRITER::fail(REPORT& report, const std::string& what) {
    report.report(path_, 0, what + ": " + gif_error_text(gif_ ? gif_->Error : 0));
    gif_.reset();
    return false;
}

bool GIF_WRITER::open(const std::filesystem::path& path, int width, int height, REPORT& report) {
    path_ = path.string();
    width_ = width;
    height_ = height;
    frames_ = 0;
    // Opened here rather than by giflib, which would create the file
    // readable by its owner only.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        report.report(path_, 0, std::string("cannot create GIF: ") + std::strerror(errno));
        return false;
    }
    int error = 0;
    gif_.reset(EGifOpenFileHandle(fd, &error));  // owns fd from here on
    if (!gif_) {
        ::close(fd);  // giflib fails only before taking the descriptor over
        report.report(path_, 0, "cannot create GIF: " + gif_error_text(error));
        return false;
    }
    EGifSetGifVersion(gif_.get(), true);  // delays and looping need GIF89a

    ColorMapObject* map = GifMakeMapObject(kPaletteSize, nullptr);
    if (!map) return fail(report, "cannot make the colour table");
    for (int i = 0; i < kPaletteSize; ++i) {
        std::uint8_t rgb[3];
        gif_palette_colour(i, rgb);
        map->Colors[i] = GifColorType{rgb[0], rgb[1], rgb[2]};
    }
    // Declares 8 bits of colour and installs the 256-entry table as the global palette.
    const int put = EGifPutScreenDesc(gif_.get(), width, height, 8, 0, map);
    GifFreeMapObject(map);
    if (put == GIF_ERROR) return fail(report, "cannot write the GIF header");

    // Loop for ever: the application extension that players look for.
    static const char kLoopId[] = "NETSCAPE2.0";
    static const GifByteType kLoopForever[3] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_.get(), 11, kLoopId) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_.get(), 3, kLoopForever) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif_.get()) == GIF_ERROR)
        return fail(report, "cannot write the loop extension");
    // All zero before the first frame, which is stored whole in any case.
    indexes_.assign(std::size_t(width) * height, 0);
    return true;
}

bool GIF_WRITER::add_frame(const IMAGE& frame, REPORT& report) {
    if (!gif_) {
        report.report(path_, 0, "GIF is not open");
        return false;
    }
    if (frame.width != width_ || frame.height != height_) {
        report.report(path_, 0, "frame size differs from the GIF's");
        return false;
    }
    next_.resize(indexes_.size());
    std::uint8_t* index = next_.data();
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* p = frame.row(y);
        // Pixels are stored blue, green, red, so they are passed in reverse.
        for (int x = 0; x < width_; ++x, p += 3) *index++ = gif_palette_index(p[2], p[1], p[0]);
    }

    // The rectangle that changed; the first frame is stored whole.  A frame
    // that changes nothing still needs an image, so it stores one pixel.
    int left = 0, top = 0, right = width_, bottom = height_;
    if (frames_ > 0) {
        left = width_, top = height_, right = 0, bottom = 0;
        for (int y = 0; y < height_; ++y) {
            const std::uint8_t* a = indexes_.data() + std::size_t(y) * width_;
            const std::uint8_t* b = next_.data() + std::size_t(y) * width_;
            if (std::memcmp(a, b, width_) == 0) continue;
            int x0 = 0, x1 = width_;
            while (a[x0] == b[x0]) ++x0;
            while (a[x1 - 1] == b[x1 - 1]) --x1;
            if (x0 < left) left = x0;
            if (x1 > right) right = x1;
            if (y < top) top = y;
            bottom = y + 1;
        }
        // When nothing changed, a 1 x 1 image at (0, 0) repeats the pixel already there.
        if (right <= left) left = 0, top = 0, right = 1, bottom = 1;
    }
    // The new indexes become the reference for the next frame, and next_ is reused as scratch.
    indexes_.swap(next_);

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;  // each frame builds on the one before
    control.UserInputFlag = false;
    control.DelayTime = gif_frame_delay(frames_);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR)
        return fail(report, "cannot write frame " + std::to_string(frames_));
    if (EGifPutImageDesc(gif_.get(), left, top, right - left, bottom - top, false, nullptr) ==
        GIF_ERROR)
        return fail(report, "cannot write frame " + std::to_string(frames_));
    // Rows are written from indexes_, which now holds the new frame, starting at the rectangle's
    // offset.
    for (int y = top; y < bottom; ++y) {
        GifPixelType* line = indexes_.data() + std::size_t(y) * width_ + left;
        if (EGifPutLine(gif_.get(), line, right - left) == GIF_ERROR)
            return fail(report, "cannot write frame " + std::to_string(frames_));
    }
    ++frames_;
    return true;
}

bool GIF_WRITER::close(REPORT& report) {
    if (!gif_) return false;
    int error = 0;
    // release hands the handle to EGifCloseFile so that GIF_CLOSER does not close it a second
    // time.
    const int result = EGifCloseFile(gif_.release(), &error);
    if (result == GIF_ERROR) {
        report.report(path_, 0, "cannot finish GIF: " + gif_error_text(error));
        return false;
    }
    return true;
}
