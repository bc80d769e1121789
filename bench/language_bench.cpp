// Interpreting a drawing template against building the same drawing by direct
// calls.  The interpreter should cost at most twice the direct build: the
// ratio counter of BM_InterpretedVersusDirect says how many times.  The
// interpreted side pays for everything an evaluation does (machine, variable
// loading, binding the slots, running); the direct side only for the geometry
// and the appends.  The two drawings must come out identical.

#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>

#include "geometry/ctrl_point.h"
#include "geometry/path.h"
#include "language/machine.h"

namespace {

// The curved arrow of the sample template set: a Bezier body 10 px wide built
// with OFFSET and MITER, and a head.  61 instructions.
constexpr const char* kCurvedArrow = R"(
P1 P3 - NORM DIR=
P1 DIR 26 * - BASE=
P0 P2 5 OFFSET P0 + MOVETO
P0 P2 P3 5 MITER P2 +
P2 P3 BASE 5 MITER P3 +
P3 BASE 5 OFFSET BASE +
BEZIERTO
P3 BASE 13 OFFSET BASE + LINETO
P1 LINETO
P3 BASE -13 OFFSET BASE + LINETO
P3 BASE -5 OFFSET BASE + LINETO
P2 P3 BASE -5 MITER P3 +
P0 P2 P3 -5 MITER P2 +
P0 P2 -5 OFFSET P0 +
BEZIERTO
P0 P2 5 OFFSET P0 + LINETO
)";

CTRL_POINTS arrow_slots() {
    CTRL_POINTS slots(4);
    slots[0] = {PTA, 100, 300, -1, -1};
    slots[1] = {PTA, 600, 100, -1, -1};
    slots[2] = {PTA, 250, 150, -1, -1};
    slots[3] = {PTA, 450, 300, -1, -1};
    return slots;
}

FORTH::CODE compiled_arrow() {
    FORTH::CODE code;
    code.declare_points(4);
    code.compile(kCurvedArrow);
    return code;
}

// One shape evaluation, as the renderer does it.
void interpret(const FORTH::CODE& code, CTRL_POINTS& slots, PATH& out) {
    out.reset();
    FORTH::FMACHINE m(&code);
    m.load_variables();
    m.targets.push_back(&out);
    m.bind_slots(4, slots);
    m.run();
}

// The same drawing by hand.
void direct(const PNT (&p)[4], PATH& out) {
    out.reset();
    const PNT d = p[1] - p[3];
    const PNT dir = d / std::sqrt(d.x * d.x + d.y * d.y);
    const PNT base = p[1] - dir * 26;
    out.move_to(segment_normal(p[0], p[2], 5) + p[0]);
    out.append(ART_CURVETO, miter_point(p[0], p[2], p[3], 5) + p[2],
               miter_point(p[2], p[3], base, 5) + p[3], segment_normal(p[3], base, 5) + base);
    out.line_to(segment_normal(p[3], base, 13) + base);
    out.line_to(p[1]);
    out.line_to(segment_normal(p[3], base, -13) + base);
    out.line_to(segment_normal(p[3], base, -5) + base);
    out.append(ART_CURVETO, miter_point(p[2], p[3], base, -5) + p[3],
               miter_point(p[0], p[2], p[3], -5) + p[2], segment_normal(p[0], p[2], -5) + p[0]);
    out.line_to(segment_normal(p[0], p[2], 5) + p[0]);
}

void BM_Interpreted(benchmark::State& state) {
    const FORTH::CODE code = compiled_arrow();
    CTRL_POINTS slots = arrow_slots();
    PATH out(2);
    for (auto _ : state) {
        interpret(code, slots, out);
        benchmark::DoNotOptimize(out.items);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Interpreted);

void BM_Direct(benchmark::State& state) {
    const PNT points[4] = {{100, 300}, {600, 100}, {250, 150}, {450, 300}};
    PATH out(2);
    for (auto _ : state) {
        direct(points, out);
        benchmark::DoNotOptimize(out.items);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Direct);

double thread_seconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Both in the same iterations, in batches long enough for the clock.  The
// ratio is taken on this thread's CPU time, so that time the thread spends
// descheduled does not count for either side.
void BM_InterpretedVersusDirect(benchmark::State& state) {
    constexpr int kBatch = 1000;
    const FORTH::CODE code = compiled_arrow();
    CTRL_POINTS slots = arrow_slots();
    PNT points[4];
    for (int i = 0; i < 4; ++i) points[i] = position(slots, i);
    PATH a(2), b(2);
    double interpreted = 0, by_hand = 0;
    for (auto _ : state) {
        const double t0 = thread_seconds();
        for (int i = 0; i < kBatch; ++i) {
            interpret(code, slots, a);
            benchmark::DoNotOptimize(a.items);
        }
        const double t1 = thread_seconds();
        for (int i = 0; i < kBatch; ++i) {
            direct(points, b);
            benchmark::DoNotOptimize(b.items);
        }
        const double t2 = thread_seconds();
        interpreted += t1 - t0;
        by_hand += t2 - t1;
    }
    bool same = a.count == b.count;
    for (int i = 0; same && i < a.count; ++i) {
        same = a[i].code == b[i].code && a[i].x1 == b[i].x1 && a[i].y1 == b[i].y1 &&
               a[i].x2 == b[i].x2 && a[i].y2 == b[i].y2 && a[i].x3 == b[i].x3 && a[i].y3 == b[i].y3;
    }
    if (!same) state.SkipWithError("the two drawings differ");
    const double n = static_cast<double>(state.iterations()) * kBatch;
    state.counters["interpreted_ns"] = interpreted / n * 1e9;
    state.counters["direct_ns"] = by_hand / n * 1e9;
    state.counters["ratio"] = interpreted / by_hand;
}
BENCHMARK(BM_InterpretedVersusDirect)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
