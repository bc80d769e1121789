#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

std::string fixed6(double v) {
    std::string out;
    append_fixed6(out, v);
    return out;
}

std::string printf_f(double v) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%f", v);  // the tests run in the C locale
    return buf;
}

TEST(NumberText, FixedSixMatchesPrintfOnEdgeValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0,
                             -0.0,
                             -1e-9,
                             1e-9,
                             -4e-7,
                             5e-7,
                             -5e-7,
                             0.0000005000000001,
                             1.0,
                             -12.5,
                             2.5e-6,
                             0.1234565,
                             1234567.8912345,
                             1e15,
                             -1e22,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             inf,
                             -inf,
                             std::nan(""),
                             -std::nan("")};
    for (double v : values) EXPECT_EQ(fixed6(v), printf_f(v)) << "value " << v;
    EXPECT_EQ(fixed6(-0.0), "-0.000000");
    EXPECT_EQ(fixed6(-1e-9), "-0.000000");
}

TEST(NumberText, FixedSixMatchesPrintfOnRandomValues) {
    const unsigned seed = 77;
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 20000; ++i) {
        double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        ASSERT_EQ(fixed6(v), printf_f(v)) << "seed " << seed << " value " << v;
        // Halfway cases of the sixth decimal, the ones most likely to differ.
        double half = (std::floor(v * 1e6) + 0.5) / 1e6;
        ASSERT_EQ(fixed6(half), printf_f(half)) << "seed " << seed << " value " << half;
    }
}

TEST(NumberText, IntegerMatchesPrintf) {
    for (long long v : {0LL, 5LL, -17LL, 2147483647LL, -2147483648LL, 4294967295LL}) {
        std::string out;
        append_integer(out, v);
        EXPECT_EQ(out, std::to_string(v));
    }
}

TEST(NumberText, ReadIntegerTakesSignAndDigitsUpToTheFirstOtherCharacter) {
    struct Case {
        const char* text;
        long long value;
    };
    const Case cases[] = {
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {"  \t7", 7},
        {"0\t5", 0},
        {"12abc", 12},
        {"1.9", 1},
        {"", 0},
        {"x1", 0},
        {"-", 0},
        {"+-3", 0},
        {"- 3", 0},
        {"4294967295", 4294967295LL},
        {"99999999999999999999999", std::numeric_limits<long long>::max()},
        {"-99999999999999999999999", std::numeric_limits<long long>::min()},
        {"-9223372036854775808", std::numeric_limits<long long>::min()},
    };
    for (const Case& c : cases) EXPECT_EQ(read_integer(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, ReadRealTakesTheLongestDecimalPrefix) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1.000000", 1.0},
        {"-12.500000", -12.5},
        {"+2.5", 2.5},
        {" \t3.25", 3.25},
        {"5.", 5.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {".", 0.0},
        {"", 0.0},
        {"abc", 0.0},
        {"1e3", 1000.0},
        {"1E-2", 0.01},
        {"1e+2x", 100.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"2.5e-", 2.5},
        {"1,5", 1.0},  // never a locale's decimal comma
        {"0x10", 0.0},
        {"inf", 0.0},
        {"nan", 0.0},
        {"1.5.5", 1.5},
        {"1e400", inf},
        {"-1e400", -inf},
        {"123456789e99999999999999999999", inf},
        {"1e-400", 0.0},
        {"0.000001e-99999999999999999999", 0.0},
        {"0.1234567", 0.1234567},
    };
    for (const Case& c : cases) EXPECT_EQ(read_real(c.text), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(std::signbit(read_real("-0.000000")));
}

}  // namespace
