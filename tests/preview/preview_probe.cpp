// Reads back what tamlor-preview wrote, for the acceptance scripts:
//   preview_probe pixel FILE.png X Y   prints "R G B" of that pixel
//   preview_probe size FILE.png        prints "WIDTH HEIGHT"
//   preview_probe gif-frames FILE.gif  prints the number of images in the GIF

#include <gif_lib.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads the whole PNG as 8-bit RGB, three bytes per pixel with unpadded rows (row stride 0); on
// failure prints libpng's message and returns false.
bool read_png(const char* path, png_image& image, std::vector<png_byte>& pixels) {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) {
        std::fprintf(stderr, "preview_probe: %s: %s\n", path, image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "preview_probe: %s: %s\n", path, image.message);
        return false;
    }
    return true;
}

// Exit code 2 marks wrong use, kept apart from 1 for files that cannot be read.
int usage() {
    std::fprintf(stderr,
                 "usage: preview_probe pixel FILE.png X Y | size FILE.png | gif-frames FILE.gif\n");
    return 2;
}

}  // namespace

// Each command is matched with its exact argument count; any other combination falls through to
// usage.
int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    if (command == "gif-frames" && argc == 3) {
        int error = 0;
        // On failure error receives the reason, printed through GifErrorString.
        GifFileType* gif = DGifOpenFileName(argv[2], &error);
        if (!gif) {
            std::fprintf(stderr, "preview_probe: %s: %s\n", argv[2], GifErrorString(error));
            return 1;
        }
        // DGifSlurp reads every image into memory; ImageCount and the error are taken before
        // DGifCloseFile frees the handle.
        const bool ok = DGifSlurp(gif) == GIF_OK;
        const int count = gif->ImageCount;
        if (!ok)
            std::fprintf(stderr, "preview_probe: %s: %s\n", argv[2], GifErrorString(gif->Error));
        DGifCloseFile(gif, &error);
        if (!ok) return 1;
        std::printf("%d\n", count);
        return 0;
    }
    png_image image;
    std::vector<png_byte> pixels;
    if (command == "size" && argc == 3) {
        if (!read_png(argv[2], image, pixels)) return 1;
        std::printf("%u %u\n", image.width, image.height);
        return 0;
    }
    if (command == "pixel" && argc == 5) {
        if (!read_png(argv[2], image, pixels)) return 1;
        // strtol yields 0 for text that is not a number, so such an argument probes column or row
        // 0.
        const long x = std::strtol(argv[3], nullptr, 10);
        const long y = std::strtol(argv[4], nullptr, 10);
        // Bounds are checked in long, so negative and oversized values are refused before
        // indexing.
        if (x < 0 || y < 0 || x >= long(image.width) || y >= long(image.height)) {
            std::fprintf(stderr, "preview_probe: %ld,%ld is outside the picture\n", x, y);
            return 1;
        }
        // Pixel (x, y) starts at (y × width + x) × 3: for x = 2, y = 1 in a 37-wide picture, (37 +
        // 2) × 3 = 117.
        const png_byte* p = pixels.data() + (std::size_t(y) * image.width + x) * 3;
        std::printf("%d %d %d\n", p[0], p[1], p[2]);
        return 0;
    }
    return usage();
}
