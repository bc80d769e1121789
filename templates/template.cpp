#include "templates/template.h"

#include <algorithm>

#include "language/machine.h"

void FSHAPE_TPL::define_slots(int n, int p, const std::string& definition) {
    // The loader refuses other counts; keep the slot layout sound regardless.
    n = std::max(n, 0);
    p = std::clamp(p, 0, n);
    point_count = p;
    slots.assign(n, CTRL_POINT{});

    // Every slot is declared as a point here, scalar slots too, so the program
    // can reach any of them; it runs once, on the prototype slots.
    FORTH::CODE setup;
    setup.declare_points(n);
    setup.compile(definition);
    FORTH::FMACHINE machine(&setup);
    machine.load_variables();
    machine.bind_slots(point_count, slots);
    machine.run();
}

void FSHAPE_TPL::set_code(const std::string& text) {
    code.clear();
    code.declare_points(point_count);
    code.declare_scalars(static_cast<int>(slots.size()) - point_count);
    code.compile(text);
}
