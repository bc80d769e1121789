#include "templates/template_reader.h"

#include <algorithm>

#include "base/number_text.h"
#include "base/text.h"
#include "templates/text_file.h"

namespace {

// Far above any usable slot count and far below overflow; the loader refuses
// anything this big anyway.
constexpr long long kCountSaturation = 1'000'000'000'000LL;

// Optional white space, optional sign, digits.  Without a digit the value is
// 0 and pos is left where it was.
long long read_signed(std::string_view s, size_t& pos) {
    const std::string_view rest = trim_left(s.substr(pos));
    const size_t length = integer_length(rest);
    if (length == 0) return 0;
    pos = s.size() - rest.size() + length;
    return std::clamp(read_integer(rest.substr(0, length)), -kCountSaturation, kCountSaturation);
}

std::string_view first_word(std::string_view line) {
    return line.substr(0, line.find(' '));
}

enum class SECTION { between, named, definitions, code };

class BLOCK_READER {
  public:
    std::vector<TEMPLATE_BLOCK> blocks;

    // Takes one trimmed line; false when reading must stop.
    bool take(std::string_view line, int number) {
        if (line.empty()) {
            if (section_ == SECTION::definitions) {
                section_ = SECTION::code;
            } else if (section_ == SECTION::code) {
                blocks.push_back(std::move(block_));
                block_ = {};
                section_ = SECTION::between;
            }
            return true;
        }
        if (line[0] == ';') return true;
        std::string_view word = first_word(line);
        if (section_ == SECTION::between && word == "TEMPLATE") {
            block_ = {};
            block_.name = trim_left(line.substr(8));
            block_.header_line = number;
            section_ = SECTION::named;
            return true;
        }
        if (section_ == SECTION::named && line.find_first_of("0123456789") != line.npos) {
            read_counts(line, block_.n, block_.p);
            block_.count_line = number;
            remaining_ = block_.n;
            section_ = SECTION::definitions;
            return true;
        }
        if (section_ == SECTION::definitions && remaining_ > 0) {
            --remaining_;
            append_line(block_.definition, line);
            return true;
        }
        if (section_ == SECTION::code) {
            append_line(block_.code, line);
            return true;
        }
        return word != "END";
    }

  private:
    SECTION section_ = SECTION::between;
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
    BLOCK_READER reader;
    std::vector<std::string_view> lines = text_lines(text);
    int number = 0;
    for (std::string_view line : lines) {
        if (!reader.take(trim(line), ++number)) return std::move(reader.blocks);
    }
    // The end of the file is read as one last blank line.
    reader.take({}, number + 1);
    return std::move(reader.blocks);
}
