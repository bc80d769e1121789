#include "preview/png_writer.h"

#include <png.h>

#include <cstring>

bool write_png(const std::filesystem::path& path, const RGB_IMAGE& image, Report& report) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGB;
    const bool ok = png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(),
                                            image.width * 3, nullptr) != 0;
    if (!ok) report.report(path.string(), 0, std::string("cannot write PNG: ") + png.message);
    png_image_free(&png);
    return ok;
}
