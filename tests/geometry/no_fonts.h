#pragma once

// While a NO_FONTS lives, fontconfig finds no font at all: its configuration
// is a file that names none, and the faces found before are forgotten.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>

#include "geometry/font_face.h"

class NO_FONTS {
  public:
    explicit NO_FONTS(const std::string& folder)
        : config_(folder + "/no-fonts-" + std::to_string(::getpid()) + ".conf") {
        std::ofstream(config_) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
        if (const char* before = std::getenv("FONTCONFIG_FILE")) saved_ = before, had_ = true;
        ::setenv("FONTCONFIG_FILE", config_.c_str(), 1);
        forget();
    }
    ~NO_FONTS() {
        if (had_)
            ::setenv("FONTCONFIG_FILE", saved_.c_str(), 1);
        else
            ::unsetenv("FONTCONFIG_FILE");
        std::remove(config_.c_str());
        forget();
    }
    NO_FONTS(const NO_FONTS&) = delete;
    NO_FONTS& operator=(const NO_FONTS&) = delete;

  private:
    static void forget() {
        std::lock_guard lock(font_lock());
        forget_shared_faces();
    }

    std::string config_;
    std::string saved_;
    bool had_ = false;
};
