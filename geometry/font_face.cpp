#include "geometry/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>

namespace {

// Sizes are given in tenths of a point and set at the resolution of a screen.
constexpr int kPixelsPerInch = 96;

// FreeType measures outlines and advances in 1/64 pixel.
constexpr double kFixedOne = 64.0;

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternFree>;

struct ConfigFree {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
// A configuration of our own, freed after the lookup, rather than
// fontconfig's process-wide default, which is never freed.
using ConfigPtr = std::unique_ptr<FcConfig, ConfigFree>;

struct FONT_FILE {
    std::string path;
    int index = 0;
};

// The scalable font fontconfig offers for a family name (its aliases turn
// "Arial" into a metric-compatible face), if there is any.
std::optional<FONT_FILE> find_font_file(const std::string& name) {
    ConfigPtr config(FcInitLoadConfigAndFonts());
    PatternPtr pattern(FcPatternCreate());
    if (!config || !pattern) return std::nullopt;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    if (!FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern)) return std::nullopt;
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config.get(), pattern.get(), &result));
    if (!match || result != FcResultMatch) return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        return std::nullopt;
    FONT_FILE found{reinterpret_cast<const char*>(file), 0};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.index);
    return found;
}

std::shared_ptr<FT_LibraryRec_> open_library() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    return std::shared_ptr<FT_LibraryRec_>(library, [](FT_Library l) { FT_Done_FreeType(l); });
}

std::unique_ptr<FONT_FACE> open_face(const std::string& name) {
    static std::shared_ptr<FT_LibraryRec_> library = open_library();
    if (!library) return nullptr;
    std::optional<FONT_FILE> file = find_font_file(name);
    if (!file) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), file->path.c_str(), file->index, &face) != 0) return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::make_unique<FONT_FACE>(library, face);
}

PNT glyph_point(const FT_Vector& v) {
    return {v.x / kFixedOne, v.y / kFixedOne};
}

// Collects one contour's records from its points in drawing order.
class RECORD_BUILDER {
  public:
    explicit RECORD_BUILDER(OUTLINE_CONTOUR& contour) : contour_(contour) {}

    void off_curve(PNT p, bool cubic) {
        pending_.push_back(p);
        all_cubic_ = all_cubic_ && cubic;
    }

    void on_curve(PNT p) {
        if (pending_.empty()) {
            if (contour_.records.empty() || contour_.records.back().type != kLineRecord)
                contour_.records.push_back({kLineRecord, {}});
            contour_.records.back().points.push_back(p);
            return;
        }
        // Two cubic control points make a cubic arc; anything else is read as
        // a quadratic spline, which is all a TrueType font holds.
        int type = all_cubic_ && pending_.size() == 2 ? kCubicRecord : kQuadraticRecord;
        pending_.push_back(p);
        contour_.records.push_back({type, std::move(pending_)});
        pending_.clear();
        all_cubic_ = true;
    }

  private:
    OUTLINE_CONTOUR& contour_;
    std::vector<PNT> pending_;
    bool all_cubic_ = true;
};

}  // namespace

FONT_FACE::FONT_FACE(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face)
    : library_(std::move(library)), face_(face) {}

FONT_FACE::~FONT_FACE() {
    FT_Done_Face(face_);
}

const GLYPH_OUTLINE* FONT_FACE::glyph(int size, unsigned code) {
    auto key = std::make_pair(size, code);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second ? &*found->second : nullptr;

    std::optional<GLYPH_OUTLINE>& entry = glyphs_[key];
    if (size <= 0) return nullptr;
    if (size != current_size_) {
        FT_F26Dot6 height = std::lround(size * kFixedOne / 10);
        if (FT_Set_Char_Size(face_, 0, height, kPixelsPerInch, kPixelsPerInch) != 0) {
            current_size_ = 0;
            return nullptr;
        }
        current_size_ = size;
    }
    // Unhinted: the outline keeps the design's shapes, the advance is then
    // rounded to whole pixels here.
    if (FT_Load_Char(face_, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return nullptr;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;
    entry = GLYPH_OUTLINE{outline_contours(slot->outline),
                          static_cast<int>(std::lround(slot->advance.x / kFixedOne))};
    return &*entry;
}

namespace {

std::map<std::string, std::unique_ptr<FONT_FACE>>& shared_faces() {
    static std::map<std::string, std::unique_ptr<FONT_FACE>> faces;
    return faces;
}

}  // namespace

FONT_FACE* shared_face(const std::string& name) {
    auto& faces = shared_faces();
    auto found = faces.find(name);
    if (found != faces.end()) return found->second.get();
    std::unique_ptr<FONT_FACE>& face = faces[name];
    face = open_face(name);
    return face.get();
}

void forget_shared_faces() {
    shared_faces().clear();
}

std::mutex& font_lock() {
    static std::mutex lock;
    return lock;
}

std::vector<OUTLINE_CONTOUR> outline_contours(const FT_Outline& outline) {
    std::vector<OUTLINE_CONTOUR> contours;
    int first = 0;
    for (int c = 0; c < outline.n_contours; ++c) {
        int last = outline.contours[c];
        int n = last - first + 1;
        if (n <= 0 || last >= outline.n_points) break;  // a malformed outline ends here
        auto point = [&](int k) { return glyph_point(outline.points[first + k]); };
        auto tag = [&](int k) { return FT_CURVE_TAG(outline.tags[first + k]); };

        OUTLINE_CONTOUR contour;
        RECORD_BUILDER records(contour);
        int start = 0;
        while (start < n && tag(start) != FT_CURVE_TAG_ON) ++start;
        if (start < n) {
            // From the first on-curve point round to it again.
            contour.start = point(start);
            for (int i = 1; i <= n; ++i) {
                int k = (start + i) % n;
                if (tag(k) == FT_CURVE_TAG_ON)
                    records.on_curve(point(k));
                else
                    records.off_curve(point(k), tag(k) == FT_CURVE_TAG_CUBIC);
            }
        } else {
            // Only off-curve points: a closed quadratic spline, whose implied
            // on-curve point between the last and the first starts it.
            contour.start = (point(n - 1) + point(0)) / 2;
            for (int k = 0; k < n; ++k) records.off_curve(point(k), false);
            records.on_curve(contour.start);
        }
        contours.push_back(std::move(contour));
        first = last + 1;
    }
    return contours;
}
