/*
 * Tests the number text helpers. append_fixed6 must print exactly what printf "%f" prints in the C
 * locale, and append_integer what std::to_string gives. scan_integer reports how many characters
 * it used, the value and whether the value overflowed. parse_integer takes only a whole field that
 * fits and otherwise leaves its target alone, while read_integer and read_real skip leading white
 * space and take the longest usable prefix. saturated clamps a value to the range of a smaller
 * type, and parse_real accepts a whole number, optionally with a d or D exponent.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace {

// Appends to an empty string, so the result is exactly what append_fixed6 writes.
std::string fixed6(double v) {
    std::string out;
    append_fixed6(out, v);
    return out;
}

// The reference output. The largest double has 309 integer digits, so with sign, point and six
// decimals it needs 317 bytes, which fits in 400.
std::string printf_f(double v) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%f", v);  // the tests run in the C locale
    return buf;
}

TEST(NumberText, FixedSixMatchesPrintfOnEdgeValues) {
    const double inf = std::numeric_limits<double>::infinity();
    // The values cover both signed zeros and values small enough to round to zero but keep their
    // sign. They also include exact and near halfway points of the sixth decimal (5e-7,
    // 0.1234565), huge magnitudes, the smallest denormal, both infinities and both NaNs.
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
    // The sign survives even when every printed digit is zero.
    EXPECT_EQ(fixed6(-0.0), "-0.000000");
    EXPECT_EQ(fixed6(-1e-9), "-0.000000");
}

TEST(NumberText, FixedSixMatchesPrintfOnRandomValues) {
    // A fixed seed makes every run draw the same values, and the seed is printed with any failure.
    const unsigned seed = 77;
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    // Powers of ten from -12 to 12 give magnitudes from tiny fractions up to about 1e12.
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 20000; ++i) {
        double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        // ASSERT stops at the first mismatch instead of logging thousands of them.
        ASSERT_EQ(fixed6(v), printf_f(v)) << "seed " << seed << " value " << v;
        // Halfway cases of the sixth decimal, the ones most likely to differ.
        double half = (std::floor(v * 1e6) + 0.5) / 1e6;
        ASSERT_EQ(fixed6(half), printf_f(half)) << "seed " << seed << " value " << half;
    }
}

TEST(NumberText, IntegerMatchesPrintf) {
    // These include both ends of int and 4294967295, which is beyond int.
    for (long long v : {0LL, 5LL, -17LL, 2147483647LL, -2147483648LL, 4294967295LL}) {
        std::string out;
        append_integer(out, v);
        EXPECT_EQ(out, std::to_string(v));
    }
}

// The one integer reader under every other: where the readers it replaced
// differed (white space, signs, what follows, values beyond range), it
// tells the caller enough to choose.
TEST(NumberText, ScanIntegerReadsSignAndDigitsAtTheStart) {
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    struct Case {
        const char* text;
        std::size_t length;
        long long value;
        bool beyond_range;
    };
    // length counts the sign and digits used, and it is 0 when no digit follows the optional sign.
    // On overflow the value is pinned at kMax or kMin and beyond_range is set, but length still
    // covers every digit, for example 23 nines before the x.
    const Case cases[] = {
        {"42", 2, 42, false},
        {"-42", 3, -42, false},
        {"+42", 3, 42, false},
        {"0042", 4, 42, false},
        {"12abc", 2, 12, false},
        {"7 ", 1, 7, false},
        {" 7", 0, 0, false},  // white space is the caller's to skip
        {"", 0, 0, false},
        {"-", 0, 0, false},
        {"+-3", 0, 0, false},
        {"x1", 0, 0, false},
        {"9223372036854775807", 19, kMax, false},
        {"9223372036854775808", 19, kMax, true},
        {"-9223372036854775808", 20, kMin, false},
        {"-9223372036854775809", 20, kMin, true},
        {"99999999999999999999999x", 23, kMax, true},
    };
    for (const Case& c : cases) {
        const INTEGER_TEXT n = scan_integer(c.text);
        EXPECT_EQ(n.length, c.length) << '"' << c.text << '"';
        EXPECT_EQ(n.value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(n.beyond_range, c.beyond_range) << '"' << c.text << '"';
    }
}

TEST(NumberText, ParseIntegerTakesOnlyAWholeFieldThatFits) {
    struct Case {
        const char* text;
        bool is_int;
        bool is_long_long;
        long long value;
    };
    // "2147483648" fits a long long but not an int. Leading or trailing white space, trailing
    // letters and a sign without digits all refuse the field.
    const Case cases[] = {
        {"42", true, true, 42},
        {"+42", true, true, 42},
        {"-0", true, true, 0},
        {"-2147483648", true, true, -2147483648LL},
        {"2147483648", false, true, 2147483648LL},
        {"-9223372036854775808", false, true, std::numeric_limits<long long>::min()},
        {"9223372036854775808", false, false, 0},
        {" 42", false, false, 0},
        {"42 ", false, false, 0},
        {"4x", false, false, 0},
        {"", false, false, 0},
        {"+", false, false, 0},
        {"+-1", false, false, 0},
    };
    for (const Case& c : cases) {
        // -7 marks the targets, so the test can tell whether a refused field wrote anything.
        int i = -7;
        long long ll = -7;
        EXPECT_EQ(parse_integer(c.text, i), c.is_int) << '"' << c.text << '"';
        EXPECT_EQ(parse_integer(c.text, ll), c.is_long_long) << '"' << c.text << '"';
        // A refused field leaves the value as it was.
        EXPECT_EQ(i, c.is_int ? c.value : -7) << '"' << c.text << '"';
        EXPECT_EQ(ll, c.is_long_long ? c.value : -7) << '"' << c.text << '"';
    }
}

TEST(NumberText, SaturatedKeepsTheNearestValueOfTheType) {
    // A long long value is clamped to the nearest value of the target type: 1 << 40 becomes
    // INT_MAX, -1 becomes 0 and 300 becomes 255 for unsigned char.
    EXPECT_EQ(saturated<int>(5), 5);
    EXPECT_EQ(saturated<int>(-5), -5);
    EXPECT_EQ(saturated<int>(1LL << 40), std::numeric_limits<int>::max());
    EXPECT_EQ(saturated<int>(-(1LL << 40)), std::numeric_limits<int>::min());
    EXPECT_EQ(saturated<unsigned char>(-1), 0);
    EXPECT_EQ(saturated<unsigned char>(300), 255);
}

TEST(NumberText, ReadIntegerTakesSignAndDigitsUpToTheFirstOtherCharacter) {
    struct Case {
        const char* text;
        long long value;
    };
    // Unlike scan_integer, read_integer skips leading white space. It stops at the first other
    // character, so "0\t5" reads 0 and "1.9" reads 1. It gives 0 when no digits follow the sign,
    // as in "- 3", and saturates beyond range.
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

// The template language reads d and D as exponents too; the command-line
// tools read only e and E.
TEST(NumberText, ParseRealTakesOnlyAWholeNumber) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        std::optional<double> plain;     // letter_d off
        std::optional<double> letter_d;  // letter_d on
    };
    // The text must be a number as a whole. Overflow gives an infinity and underflow gives 0. An
    // exponent letter without digits, "inf", hex and a decimal comma are all refused.
    const Case cases[] = {
        {"1.5", 1.5, 1.5},
        {"-.5", -0.5, -0.5},
        {"+2", 2.0, 2.0},
        {"5.", 5.0, 5.0},
        {"1e3", 1000.0, 1000.0},
        {"1E-2", 0.01, 0.01},
        {"1d3", std::nullopt, 1000.0},
        {"1D-2", std::nullopt, 0.01},
        {"1e400", inf, inf},
        {"-1d400", std::nullopt, -inf},
        {"1e-400", 0.0, 0.0},
        {"1e", std::nullopt, std::nullopt},
        {"1e+", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_real(c.text), c.plain) << '"' << c.text << '"';
        // true lets d and D stand for the exponent letter.
        EXPECT_EQ(parse_real(c.text, true), c.letter_d) << '"' << c.text << "\" with d";
    }
}

TEST(NumberText, ReadRealTakesTheLongestDecimalPrefix) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double value;
    };
    // An exponent with no digits is dropped and the mantissa kept, so "1e+" reads 1. Exponents too
    // long for any integer still give inf or 0. Text that does not start with a digit or a point,
    // such as "inf", "nan" or hex, reads as 0.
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
    // The sign of a negative zero survives.
    EXPECT_TRUE(std::signbit(read_real("-0.000000")));
}

}  // namespace
