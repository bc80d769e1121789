#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <system_error>

#include "shapes/shape.h"
#include "templates/template_loader.h"
#include "test_files.h"

// A fresh folder under the system's temporary folder, removed with its
// content at the end of the test.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamlor-anim-XXXXXX");
        char* made = ::mkdtemp(pattern.data());
        if (made == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
        path_ = made;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A template with n all-zero PTA slots, of which the first p are points.
inline FSHAPE_TPL& make_template(TemplateLoader& lib, const std::string& name, int n, int p = -1) {
    FSHAPE_TPL& t = lib.lookup(name);
    t.point_count = p < 0 ? n : p;
    t.slots.assign(n, CTRL_POINT{});
    return t;
}

inline SHAPE_KEY make_key(int colour, int width, double alpha, std::initializer_list<PNT> points) {
    SHAPE_KEY k;
    k.colour = colour;
    k.width = static_cast<uint8_t>(width);
    k.alpha = alpha;
    k.points = points;
    return k;
}
