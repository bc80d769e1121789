#include "preview/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "base/file_handle.h"

namespace {

// Frames are written by the hundred: fast deflate without row filters
// writes them several times faster than libpng's defaults, and for these
// flat-coloured pictures even smaller.
constexpr int kCompressionLevel = 3;

struct WriteStruct {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~WriteStruct() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// libpng's errors end in a long jump back to write_png; the message is kept
// in heap memory, which the jump leaves intact.
void on_error(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

}  // namespace

bool write_png(const std::filesystem::path& path, const IMAGE& image, REPORT& report) {
    FILE_HANDLE file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        report.report(path.string(), 0, std::string("cannot create: ") + std::strerror(errno));
        return false;
    }
    const auto error = std::make_unique<std::string>();
    WriteStruct write;
    write.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error.get(), on_error, on_warning);
    if (write.png) write.info = png_create_info_struct(write.png);
    if (!write.png || !write.info) {
        report.report(path.string(), 0, "cannot write PNG: out of memory");
        return false;
    }
    // Nothing below may own a resource of its own: a long jump skips destructors.
    if (setjmp(png_jmpbuf(write.png))) {
        report.report(path.string(), 0, "cannot write PNG: " + *error);
        return false;
    }
    png_init_io(write.png, file.get());
    png_set_compression_level(write.png, kCompressionLevel);
    png_set_filter(write.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(write.png, write.info, png_uint_32(image.width), png_uint_32(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(write.png, write.info);
    png_set_bgr(write.png);  // the picture stores blue first
    for (int y = 0; y < image.height; ++y)
        png_write_row(write.png, const_cast<png_bytep>(image.row(y)));
    png_write_end(write.png, nullptr);
    if (std::fclose(file.release()) != 0) {
        report.report(path.string(), 0, std::string("cannot write PNG: ") + std::strerror(errno));
        return false;
    }
    return true;
}
