/*
 * Turns the preview tool's command line into a PREVIEW_OPTIONS record, and holds the usage text
 * shown for --help. parse_preview_options walks argv once, left to right. Each option may carry
 * its value after '=' or in the next argument, and the one bare argument becomes the briefing
 * directory. --help returns at once with whatever was read so far. After the loop the directory is
 * required, and --check is refused together with any picture-making option. On any refusal the
 * function returns nothing and leaves its reason in the caller's error string.
 */
#include "preview_options.h"

#include <string_view>

const char* const kPreviewUsage =
    "Usage: tamlor-preview BRIEFING_DIR [--background MAP.bmp] [--out DIR] [--frames A-B]\n"
    "                      [--sheet] [--gif FILE] [--check]\n"
    "\n"
    "Shows the briefing frames stored in BRIEFING_DIR (part0.dat/part0.off ... part3.dat/\n"
    "part3.off, read in order up to the first missing pair) as the game composes them: each\n"
    "shape's mask in its colour and opacity, in index order, over the background.\n"
    "Frame numbers start at 0 and run on across the parts.\n"
    "\n"
    "  --background MAP.bmp  lay the frames over this uncompressed 24- or 32-bit BMP, placed\n"
    "                        at the top-left corner (default: black)\n"
    "  --out DIR             directory for the pictures, created if missing (default: .)\n"
    "  --frames A-B          only frames A to B inclusive; a single number picks one frame\n"
    "  --sheet               write DIR/sheet.png: up to 12 evenly spaced frames of the range\n"
    "                        at half size, each labelled with its frame number\n"
    "  --gif FILE            write an endlessly looping animated GIF of the range at 30 frames\n"
    "                        per second (FILE is taken as given, not inside DIR)\n"
    "  --check               check every mask and index line and write nothing; each problem\n"
    "                        is listed with its file and byte offset or line\n"
    "  --help                show this text\n"
    "\n"
    "Without --sheet or --gif, one PNG per frame is written: DIR/frame_00000.png, ...\n"
    "With --sheet and/or --gif, only those are written.\n"
    "\n"
    "Exit status: 0 done (for --check: the files are sound); 1 damaged briefing files, a\n"
    "picture that could not be written or not enough memory; 2 bad usage, an unreadable\n"
    "briefing directory or background.\n";

std::optional<PREVIEW_OPTIONS> parse_preview_options(int argc, char** argv, std::string& error) {
    PREVIEW_OPTIONS options;
    bool have_dir = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string> inline_value;
        // Only an argument starting with "--" is split, and only at its first '=': "--out=a=b"
        // gives the name "--out" and the value "a=b". A single-dash "-h=x" keeps its whole text as
        // the name, so it ends up as an unknown option.
        if (arg.starts_with("--")) {
            if (std::size_t eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                inline_value = std::string(arg.substr(eq + 1));
            }
        }
        // Takes the inline value if there is one; otherwise it consumes the next argument by
        // advancing i, so the loop skips that argument. An empty value counts as missing, whether
        // it comes as "--out=" or as an empty next argument.
        auto value = [&](std::string& out) {
            if (inline_value) {
                out = *inline_value;
            } else if (i + 1 < argc) {
                out = argv[++i];
            } else {
                error = std::string(name) + " needs a value";
                return false;
            }
            if (out.empty()) {
                error = std::string(name) + " needs a value";
                return false;
            }
            return true;
        };
        // Flag options refuse an inline value, so "--sheet=1" is an error rather than being read
        // as true.
        auto no_value = [&] {
            if (!inline_value) return true;
            error = std::string(name) + " takes no value";
            return false;
        };
        // Returning here skips the directory and --check tests below, so "--help" or "-h" with
        // nothing else is accepted and any later arguments are never examined.
        if (name == "--help" || name == "-h") {
            options.help = true;
            return options;
        } else if (name == "--background") {
            if (!value(options.background)) return std::nullopt;
        } else if (name == "--out") {
            if (!value(options.out_dir)) return std::nullopt;
        } else if (name == "--gif") {
            if (!value(options.gif)) return std::nullopt;
        } else if (name == "--frames") {
            std::string text;
            if (!value(text)) return std::nullopt;
            std::string why;
            // parse_frame_range explains its refusal in why. A repeated --frames replaces the
            // earlier range, just as a later --out, --gif or --background value replaces an
            // earlier one.
            options.frames = parse_frame_range(text, why);
            if (!options.frames) {
                error = "--frames: " + why;
                return std::nullopt;
            }
        } else if (name == "--sheet") {
            if (!no_value()) return std::nullopt;
            options.sheet = true;
        } else if (name == "--check") {
            if (!no_value()) return std::nullopt;
            options.check = true;
        } else if (arg.starts_with("-") && arg.size() > 1) {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        } else if (have_dir) {
            error = "more than one briefing directory given (" + options.briefing_dir + ", " +
                    std::string(arg) + ")";
            return std::nullopt;
        } else {
            options.briefing_dir = std::string(arg);
            have_dir = true;
        }
    }
    if (!have_dir) {
        error = "no briefing directory given";
        return std::nullopt;
    }
    if (options.check &&
        (options.sheet || !options.gif.empty() || options.frames || !options.background.empty())) {
        error = "--check writes no pictures; it takes no --sheet, --gif, --frames or --background";
        return std::nullopt;
    }
    return options;
}
