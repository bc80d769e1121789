#include "templates/template_reader.h"

#include "templates/text_file.h"

namespace {

// Far above any usable slot count and far below overflow; the loader refuses
// anything this big anyway.
constexpr long long kCountSaturation = 1'000'000'000'000LL;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Optional white space, optional sign, digits.  Without a digit the value is
// 0 and pos is left where it was.
long long read_signed(std::string_view s, size_t& pos) {
    size_t i = pos;
    while (i < s.size() && is_blank_char(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i >= s.size() || !is_digit(s[i])) return 0;
    long long value = 0;
    for (; i < s.size() && is_digit(s[i]); ++i) {
        value = value >= kCountSaturation / 10 ? kCountSaturation : value * 10 + (s[i] - '0');
    }
    pos = i;
    return negative ? -value : value;
}

std::string_view first_word(std::string_view line) {
    return line.substr(0, line.find(' '));
}

enum class Section { Between, Named, Definitions, Code };

class BlockReader {
  public:
    std::vector<TEMPLATE_BLOCK> blocks;

    // Takes one trimmed line; false when reading must stop.
    bool take(std::string_view line, int number) {
        if (line.empty()) {
            if (section_ == Section::Definitions) {
                section_ = Section::Code;
            } else if (section_ == Section::Code) {
                blocks.push_back(std::move(block_));
                block_ = {};
                section_ = Section::Between;
            }
            return true;
        }
        if (line[0] == ';') return true;
        std::string_view word = first_word(line);
        if (section_ == Section::Between && word == "TEMPLATE") {
            block_ = {};
            block_.name = trim_left(line.substr(8));
            block_.header_line = number;
            section_ = Section::Named;
            return true;
        }
        if (section_ == Section::Named && line.find_first_of("0123456789") != line.npos) {
            read_counts(line, block_.n, block_.p);
            block_.count_line = number;
            remaining_ = block_.n;
            section_ = Section::Definitions;
            return true;
        }
        if (section_ == Section::Definitions && remaining_ > 0) {
            --remaining_;
            append_line(block_.definition, line);
            return true;
        }
        if (section_ == Section::Code) {
            append_line(block_.code, line);
            return true;
        }
        return word != "END";
    }

  private:
    Section section_ = Section::Between;
    long long remaining_ = 0;
    TEMPLATE_BLOCK block_;

    static void append_line(std::string& text, std::string_view line) {
        text += line;
        text += ' ';
    }
};

}  // namespace

void read_counts(std::string_view line, long long& n, long long& p) {
    size_t pos = 0;
    n = read_signed(line, pos);
    p = read_signed(line, pos);
    if (p == 0) p = n;
}

std::vector<TEMPLATE_BLOCK> read_template_blocks(std::string_view text) {
    BlockReader reader;
    std::vector<std::string_view> lines = text_lines(text);
    int number = 0;
    for (std::string_view line : lines) {
        if (!reader.take(trim(line), ++number)) return std::move(reader.blocks);
    }
    // The end of the file is read as one last blank line.
    reader.take({}, number + 1);
    return std::move(reader.blocks);
}
