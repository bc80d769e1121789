/*
 * Tests trim_left, trim and next_word. White space is exactly the C locale's space, tab, CR, LF,
 * VT and FF. A zero byte and the byte 0xA0 count as ordinary characters.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every reader trims the same white space: space, tab, CR, LF, VT and FF,
// never a letter or a byte beyond ASCII.
TEST(Text, TrimsTheCLocalesWhiteSpace) {
    struct Case {
        std::string text;
        std::string left;  // trim_left
        std::string both;  // trim
    };
    // trim_left leaves trailing white space in place, while trim removes it from both ends. Inner
    // white space stays, as in "a b".
    const Case cases[] = {
        {"", "", ""},
        {" \t\r\n\v\f", "", ""},
        {"word", "word", "word"},
        {" \t word \t ", "word \t ", "word"},
        {"\v\f#x\r\n", "#x\r\n", "#x"},
        {"a b", "a b", "a b"},
        {std::string("\0a", 2), std::string("\0a", 2), std::string("\0a", 2)},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trim_left(c.text), c.left) << '"' << c.text << '"';
        EXPECT_EQ(trim(c.text), c.both) << '"' << c.text << '"';
    }
}

TEST(Text, NextWordTakesTheRunsBetweenWhiteSpace) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {" \t ", {}},
        {"one", {"one"}},
        {"  1 2\t3\r\n", {"1", "2", "3"}},
        {"a\vb\fc", {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        // next_word takes the first word from the front of rest and moves rest past it. An empty
        // word means no words are left.
        std::string_view rest = c.text;
        std::vector<std::string> words;
        for (std::string_view w = next_word(rest); !w.empty(); w = next_word(rest))
            words.emplace_back(w);
        EXPECT_EQ(words, c.words) << '"' << c.text << '"';
        // Once the words run out, the trailing white space has been used up as well.
        EXPECT_TRUE(rest.empty()) << '"' << c.text << '"';
    }
    std::string_view rest = " first  second ";
    // Only the word is taken. The white space after it stays at the front of rest.
    EXPECT_EQ(next_word(rest), "first");
    EXPECT_EQ(rest, "  second ");
}

}  // namespace
