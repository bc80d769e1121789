#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/text_outline.h"

// FreeType types, declared here so that users of this header need not see
// FreeType's own headers.
struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FT_Outline_;

// One character's outline at one size and its advance in whole pixels.
struct GLYPH_OUTLINE {
    std::vector<OUTLINE_CONTOUR> contours;
    int advance = 0;
};

// A font face loaded through FreeType, keeping every glyph it has converted.
class FONT_FACE {
  public:
    FONT_FACE(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face);
    ~FONT_FACE();
    FONT_FACE(const FONT_FACE&) = delete;
    FONT_FACE& operator=(const FONT_FACE&) = delete;

    // The glyph of a character at size tenths of a point (96 pixels per inch);
    // nullptr when the font cannot give its outline.
    const GLYPH_OUTLINE* glyph(int size, unsigned code);

  private:
    std::shared_ptr<FT_LibraryRec_> library_;  // outlives the face
    FT_FaceRec_* face_;
    int current_size_ = 0;
    std::map<std::pair<int, unsigned>, std::optional<GLYPH_OUTLINE>> glyphs_;
};

// The face that fontconfig finds for name, opened on first use and kept for
// the life of the process; nullptr when no font can be found (looked for once
// per name).  Callers hold font_lock() while they use it.
FONT_FACE* shared_face(const std::string& name);
std::mutex& font_lock();
// Drops every face opened so far (and every name found missing), so that the
// next use looks again: for a test that changes the fonts fontconfig sees.
// Callers hold font_lock().
void forget_shared_faces();

// Converts FreeType's contours (26.6 fixed point, on/off-curve tags) into
// records: runs of on-curve points become lines, a run of conic points with the
// on-curve point after it one quadratic record, a pair of cubic points with the
// point after it one cubic arc.  A contour is started at its first on-curve
// point; one without any starts at the midpoint of its last and first points.
std::vector<OUTLINE_CONTOUR> outline_contours(const FT_Outline_& outline);
