/*
 * Checks that while_reading returns its body's result and turns a bad_alloc thrown inside into
 * OUT_OF_MEMORY_READING naming the file being read.
 */
#include "preview/out_of_memory.h"

#include <gtest/gtest.h>

namespace {

TEST(WhileReading, NamesTheInnermostFileWhoseReadingRanOutOfMemory) {
    EXPECT_EQ(while_reading("part0.off", [] { return 7; }), 7);
    const auto run_out = [] { throw std::bad_alloc(); };
    const auto name_of = [](auto&& body) -> std::string {
        try {
            body();
        } catch (const OUT_OF_MEMORY_READING& e) {
            return e.file();
        }
        return "nothing thrown";
    };
    EXPECT_EQ(name_of([&] { while_reading("part1.dat", run_out); }), "part1.dat");
    // Nested calls name the innermost file: the outer call lets the converted exception through
    // instead of renaming it map.bmp.
    EXPECT_EQ(
        name_of([&] { while_reading("map.bmp", [&] { while_reading("part2.dat", run_out); }); }),
        "part2.dat");
}

}  // namespace
