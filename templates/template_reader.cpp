#include "templates/template_reader.h"

#include "base/number_text.h"
#include "base/text.h"

namespace {

// Optional white space, optional sign, digits.  Without a digit the value is
// 0, pos is left where it was and written is empty; else written holds the
// sign and digits.
long long read_signed(std::string_view s, size_t& pos, std::string_view& written) {
    const std::string_view rest = trim_left(s.substr(pos));
    const INTEGER_TEXT n = scan_integer(rest);
    written = rest.substr(0, n.length);
    if (n.length == 0) return 0;
    pos = s.size() - rest.size() + n.length;
    // Far above any usable slot count, which the loader refuses, and far
    // below overflow when counts are added up.
    return saturated<int>(n.value);
}

std::string_view first_word(std::string_view line) {
    return line.substr(0, line.find(' '));
}

enum class SECTION { between, named, definitions, code };

class BLOCK_READER {
  public:
    explicit BLOCK_READER(const std::function<bool(TEMPLATE_BLOCK&)>& finished)
        : finished_(finished) {}

    // Takes one trimmed line; false when reading must stop.
    bool take(std::string_view line, int number) {
        if (line.empty()) {
            if (section_ == SECTION::definitions) {
                section_ = SECTION::code;
            } else if (section_ == SECTION::code) {
                section_ = SECTION::between;
                const bool go_on = finished_(block_);
                block_ = {};
                return go_on;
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
            read_counts(line, block_.n, block_.p, &block_.counts);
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
    const std::function<bool(TEMPLATE_BLOCK&)>& finished_;
    SECTION section_ = SECTION::between;
    long long remaining_ = 0;
    TEMPLATE_BLOCK block_;

    static void append_line(std::string& text, std::string_view line) {
        text += line;
        text += ' ';
    }
};

}  // namespace

void read_counts(std::string_view line, long long& n, long long& p, std::string* written) {
    size_t pos = 0;
    std::string_view n_text, p_text;
    n = read_signed(line, pos, n_text);
    p = read_signed(line, pos, p_text);
    if (p == 0) p = n;
    if (written) {
        written->assign(n_text);
        if (!p_text.empty()) *written += ' ' + std::string(p_text);
    }
}

void read_template_blocks(std::string_view text, const std::function<bool(TEMPLATE_BLOCK&)>& take) {
    BLOCK_READER reader(take);
    int number = 0;
    // Line by line as text_lines splits them, without holding them all.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (!reader.take(trim(text.substr(start, end - start)), ++number)) return;
        start = end + 1;
    }
    // The end of the file is read as one last blank line.
    reader.take({}, number + 1);
}

std::vector<TEMPLATE_BLOCK> read_template_blocks(std::string_view text) {
    std::vector<TEMPLATE_BLOCK> blocks;
    read_template_blocks(text, [&blocks](TEMPLATE_BLOCK& block) {
        blocks.push_back(std::move(block));
        return true;
    });
    return blocks;
}
