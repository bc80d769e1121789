#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/message.h"
#include "geometry/ctrl_point.h"
#include "geometry/path.h"
#include "templates/template.h"

// The state of one shape at one moment: positions of every slot plus attributes.
struct SHAPE_KEY {
    std::vector<PNT> points;
    int colour = 255;
    uint8_t width = 0;
    double alpha = 1.0;
};

// The shape interface, operations in slot order 0..10.
class SHAPE {
  public:
    virtual ~SHAPE() = default;
    virtual int point_count() const = 0;
    virtual void set_point(int i, double x, double y) = 0;
    virtual PNT get_point(int i) const = 0;
    virtual void evaluate(PATH& out) = 0;
    virtual void set_colour(int packed) = 0;
    virtual void set_rgb(int r, int g, int b) = 0;
    virtual void set_width(uint8_t w) = 0;
    virtual void set_alpha(double a) = 0;
    virtual int get_colour() const = 0;
    virtual uint8_t get_width() const = 0;
    virtual double get_alpha() const = 0;
};

// The data of a shape: its slots and attributes.  Evaluates to nothing.
class XSHAPE : public SHAPE {
  public:
    CTRL_POINTS points;
    int colour = 255;
    uint8_t width = 0;
    double alpha = 1.0;

    explicit XSHAPE(int slot_count = 0) : points(slot_count) {}

    int point_count() const override { return static_cast<int>(points.size()); }
    void set_point(int i, double x, double y) override { place(points, i, {x, y}); }
    PNT get_point(int i) const override { return position(points, i); }
    void evaluate(PATH&) override {}
    void set_colour(int packed) override { colour = packed; }
    void set_rgb(int r, int g, int b) override {
        colour = (r & 255) + 256 * (g & 255) + 65536 * (b & 255);
    }
    void set_width(uint8_t w) override { width = w; }
    void set_alpha(double a) override { alpha = a; }
    int get_colour() const override { return colour; }
    uint8_t get_width() const override { return width; }
    double get_alpha() const override { return alpha; }

    // position of every slot plus the attributes.
    SHAPE_KEY snapshot() const;
};

// A shape made from a template; evaluating runs the template's code.
class FSHAPE : public XSHAPE {
  public:
    const FSHAPE_TPL* tpl;

    // Makes a shape from a template: copied prototype slots (links keep their
    // indexes), colour 255, width 0, alpha 1.0.
    explicit FSHAPE(const FSHAPE_TPL& t);

    int point_count() const override { return tpl->point_count; }
    // Runs the template's code into out unless every slot is (nearly) zero.
    // A language error passes to the caller; out keeps what was appended.
    void evaluate(PATH& out) override { evaluate(out, nullptr); }
    // The same; problems that do not end the run go to notices (when given).
    void evaluate(PATH& out, std::vector<MESSAGE>* notices);
    virtual int slot_count() const { return static_cast<int>(points.size()); }

    // The scalar parameters: the slots after the control points, whose value
    // is their u (the template reads it as S0, S1, ...).
    int param_count() const { return slot_count() - first_param(); }
    // Parameter j's value; 0 for j outside 0 .. param_count() - 1.
    double get_param(int j) const;
    // Sets only u of parameter j's slot, as a parameter bar does; v, the
    // kind and the links stay.  A j outside the parameters changes nothing.
    void set_param(int j, double value);

  private:
    int first_param() const { return std::clamp(point_count(), 0, slot_count()); }
};
